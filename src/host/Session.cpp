#include "host/Session.h"

#include "framework/core/Exceptions.h"
#include "framework/data/ConnectionSettings.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"

void PreparaSessao(TDatabase& db, const kerva::ConnectionSettings& settings, int empresa) {
    TQuery q;
    q.SetDatabase(&db);
    q.SQL.Add("SELECT kerva.verifica_senha_role(:senha) AS ok");
    q.ParamByName("senha").SetAsString(settings.rolePassword);
    q.Open();
    const bool ok = q.FieldByName("OK").AsBoolean();
    q.Close();
    if (!ok)
        throw Exception(QStringLiteral(
            "A senha do papel KERVA_USER não confere. Verifique as configurações da instalação."));
    db.ExecSQL("SET ROLE kerva_user");
    db.ExecSQL("CALL kerva.set_nls_parameters()");

    q.SQL.Clear();
    q.SQL.Add("CALL kerva.pkg_kerva__set_empresa(:empresa)");
    q.ParamByName("empresa").SetAsInteger(empresa);
    q.ExecSQL();
}
