#pragma once

class TDatabase;
namespace kerva {
struct ConnectionSettings;
}

// Prepares a session that the library (or one of its command-line tools) opened itself: the
// role KERVA_USER is enabled once the server has accepted the installation's role password, then
// the session formats and the company are set. A refused password raises Exception; a database
// failure raises EDatabaseError.
void PreparaSessao(TDatabase& db, const kerva::ConnectionSettings& settings, int empresa);
