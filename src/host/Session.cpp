#include "host/Session.h"

#include "framework/core/Exceptions.h"
#include "framework/data/ConnectionSettings.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"

void PreparaSessao(TDatabase& db, const kerva::ConnectionSettings& settings, int empresa) {
    // quoted literals are read only the standard way, whatever the login's defaults say
    db.ExecSQL("SET standard_conforming_strings = on");
    // the password travels as a bound parameter: the server never shows nor logs it
    const QString ok = db.ScalarBound("SELECT kerva.verifica_senha_role($1)", {settings.rolePassword});
    if (ok != QLatin1String("t"))
        throw Exception(QStringLiteral(
            "A senha do papel KERVA_USER não confere. Verifique as configurações da instalação."));
    db.ExecSQL("SET ROLE kerva_user");
    db.ExecSQL("CALL kerva.set_nls_parameters()");

    TQuery q;
    q.SetDatabase(&db);

    q.SQL.Clear();
    q.SQL.Add("CALL kerva.pkg_kerva__set_empresa(:empresa)");
    q.ParamByName("empresa").SetAsInteger(empresa);
    q.ExecSQL();
}
