// The three entry points the host calls, in this order: DBSync, Ex_F_IntegracaoDDA (any
// number of times), LibExit.
#include "framework/core/LanguageDispatcher.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/widgets/Guard.h"
#include "host/Funcoes.h"
#include "host/Library.h"
#include "host/U_Datamodule_Library.h"
#include "host/U_Erro.h"

#include "framework/widgets/DialogService.h"

#include <QApplication>
#include <QDateTime>
#include <QList>
#include <QPointer>

#include "dda/U_IntegracaoDDA.h"

namespace {

// The host's connection parameters from the session rows it wrote, consumed once.
QStringList LeParametrosDoHost() {
    QStringList linhas;
    TQuery q;
    q.SQL.Add("select * from kerva.kerva_session where name like '*BDE*%' order by n_value");
    q.Open();
    while (!q.Eof()) {
        QString nome = q.FieldByName("NAME").AsString();
        nome.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        linhas << nome + '=' + q.FieldByName("C_VALUE").AsString();
        q.Next();
    }
    q.Close();
    q.SQL.Clear();
    q.SQL.Add("delete from kerva.kerva_session where name like '*BDE*%'");
    q.ExecSQL();
    return linhas;
}

// The DDA screens shown non-modally: they stay after the user closes them, and LibExit frees them.
QList<QPointer<TF_IntegracaoDDA>>& telasNaoModais() {
    static QList<QPointer<TF_IntegracaoDDA>> telas;
    return telas;
}

// Closes every query of the library's screens that works on the handle.
void FechaConsultas(TDatabase* db) {
    for (QWidget* janela : QApplication::topLevelWidgets())
        for (TQuery* q : janela->findChildren<TQuery*>())
            if (q->Active() && TDatabase::Find(q->DatabaseName()) == db)
                q->Close();
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void DBSync(int, const char* conexaoHost, int) {
    IniciaBiblioteca();
    SetErrorHandler([](const std::exception& e) {
        if (F_Erro)
            F_Erro->Translate(e);
    });
    TDatabase* db = DataModule_Library->Database1;
    FechaConsultas(db);

    db->Close();
    const QString conexao = QString::fromUtf8(conexaoHost ? conexaoHost : "");
    db->Bind(conexao);
    // the library's literals are read the standard way on the host's session too
    db->ExecSQL(QStringLiteral("SET standard_conforming_strings = on"));
    const QStringList parametros = LeParametrosDoHost();
    db->Bind(QString());
    DataModule_Library->Params = parametros;
    db->Bind(conexao);

    bool ok = false;
    int idioma = DataModule_Library->ParamValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok)
        idioma = 1;
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(idioma);
}

__attribute__((visibility("default"))) void Ex_F_IntegracaoDDA(int, bool modal) {
    IniciaBiblioteca();
    RunGuarded([modal] {
        DataModule_Library->GarantaConexao();
        F_IntegracaoDDA = CriaForm<TF_IntegracaoDDA>(nullptr);
        const QDateTime servidor = DataServidor();
        const QDateTime local = QDateTime::currentDateTime();
        if (!modal) {
            F_IntegracaoDDA->setAttribute(Qt::WA_DeleteOnClose, false);
            telasNaoModais().append(F_IntegracaoDDA);
            F_IntegracaoDDA->show();
            return;
        }
        QPointer<TF_IntegracaoDDA> tela = F_IntegracaoDDA;
        const qint64 diferenca = qAbs(servidor.secsTo(local));
        if (diferenca > 3 * 3600)
            MessageDlg(QObject::tr("Data/hora do servidor é muito diferente do computador local."), mtWarning,
                       mbOK);
        else
            tela->exec();
        delete tela.data();
        F_IntegracaoDDA = nullptr;
    });
}

__attribute__((visibility("default"))) void LibExit() {
    // the non-modal screens first: they still use the data module
    const QList<QPointer<TF_IntegracaoDDA>> telas = telasNaoModais();
    telasNaoModais().clear();
    for (const QPointer<TF_IntegracaoDDA>& tela : telas) {
        if (!tela)
            continue;
        tela->close();
        delete tela.data();
    }
    if (F_IntegracaoDDA) {
        delete F_IntegracaoDDA;
        F_IntegracaoDDA = nullptr;
    }
    FinalizaBiblioteca();
}

} // extern "C"
