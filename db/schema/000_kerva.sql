-- Common schema: placeholder until the full common objects land.
CREATE SCHEMA IF NOT EXISTS kerva;
