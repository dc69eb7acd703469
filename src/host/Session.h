#pragma once

class TDatabase;
namespace kerva {
struct ConnectionSettings;
}

// Prepares a session that the library (or one of its command-line tools) opened itself: quoted
// literals read the standard way, the role KERVA_USER enabled once the server has accepted the
// installation's role password (sent as a bound parameter, never in a statement's text), then
// the session formats and the company set. A refused password raises Exception; a database
// failure raises EDatabaseError.
void PreparaSessao(TDatabase& db, const kerva::ConnectionSettings& settings, int empresa);
