// kerva-dda: imports a DDA return file from the shell, the way "Importar" of the DDA screen does,
// with the answers given as flags.
//
//   kerva-dda import FILE [--company N] [--replace] [--dsn CONNINFO] [--layout CNAB500|CNAB240]
//                         [--bank BR|SA]
//
// Exit codes: 0 imported, 2 usage, 3 refused (the message is printed), 4 error.
#include "dda/DdaImport.h"
#include "framework/data/ConnectionSettings.h"
#include "framework/data/Database.h"
#include "framework/widgets/DialogService.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "host/Session.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

enum Saida { Importado = 0, Uso = 2, Recusado = 3, Erro = 4 };

int uso(const QString& problema, const QCommandLineParser& parser) {
    QTextStream err(stderr);
    err << "kerva-dda: " << problema << Qt::endl << Qt::endl << parser.helpText();
    return Uso;
}

int erro(const QString& texto, int codigo) {
    QTextStream(stderr) << "kerva-dda: " << texto << Qt::endl;
    return codigo;
}

// Bank type and layout of the installation's DDA parameter row, as the DDA screen reads them.
std::pair<QString, QString> parametrosDda(TDatabase& db) {
    TQuery q;
    q.SetDatabase(&db);
    q.SQL.Add("SELECT DDA.TIPO_BANCO, DDA.LAYOUT FROM KERVA_FIN.PARAMETRO_ELETRONICO_DDA DDA");
    q.SQL.Add(" ORDER BY DDA.ID_PARAMETRO_ELETRONICO_DDA");
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName("TIPO_BANCO").AsString(), q.FieldByName("LAYOUT").AsString()};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kerva-dda"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Importa um arquivo de retorno DDA."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("import"), QStringLiteral("O comando: import."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("O arquivo de retorno."));
    const QCommandLineOption company(
        QStringLiteral("company"),
        QStringLiteral("Empresa selecionada (0 = todas; padrão: a da instalação)."), QStringLiteral("N"));
    const QCommandLineOption replace(QStringLiteral("replace"),
                                     QStringLiteral("Sobrepõe um arquivo já importado."));
    const QCommandLineOption dsn(QStringLiteral("dsn"),
                                 QStringLiteral("Cadeia de conexão (substitui a da instalação)."),
                                 QStringLiteral("CONNINFO"));
    const QCommandLineOption layout(QStringLiteral("layout"), QStringLiteral("Layout: CNAB500 ou CNAB240."),
                                    QStringLiteral("LAYOUT"));
    const QCommandLineOption bank(QStringLiteral("bank"), QStringLiteral("Banco: BR ou SA."),
                                  QStringLiteral("BANK"));
    parser.addOptions({company, replace, dsn, layout, bank});
    if (!parser.parse(app.arguments()))
        return uso(parser.errorText(), parser);
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return Importado;
    }

    const QStringList args = parser.positionalArguments();
    if (args.size() != 2 || args[0] != QLatin1String("import"))
        return uso(QStringLiteral("uso: kerva-dda import FILE [opções]"), parser);
    const QString arquivo = args[1];

    kerva::ConnectionSettings settings = kerva::ConnectionSettings::load();
    int empresa = settings.defaultCompany;
    if (parser.isSet(company)) {
        bool ok = false;
        empresa = parser.value(company).toInt(&ok);
        if (!ok || empresa < 0)
            return uso(QStringLiteral("--company espera um código de empresa (0 = todas)"), parser);
    }
    if (parser.isSet(layout) && !QStringList{"CNAB500", "CNAB240"}.contains(parser.value(layout)))
        return uso(QStringLiteral("--layout espera CNAB500 ou CNAB240"), parser);
    if (parser.isSet(bank) && !QStringList{"BR", "SA"}.contains(parser.value(bank)))
        return uso(QStringLiteral("--bank espera BR ou SA"), parser);
    if (parser.isSet(dsn))
        settings.conninfo = parser.value(dsn);

    // Every question of the import is answered from the flags: only --replace says yes to
    // importing a file again.
    ScriptedDialogService dialogos;
    dialogos.setDefaultAnswer(parser.isSet(replace) ? mrYes : mrNo);

    try {
        TDatabase db;
        db.SetDatabaseName(QStringLiteral("Data_Base"));
        db.Open(settings);
        PreparaSessao(db, settings, empresa != 0 ? empresa : settings.defaultCompany);

        auto [tipoBanco, tipoLayout] = parametrosDda(db);
        if (parser.isSet(bank))
            tipoBanco = parser.value(bank);
        if (parser.isSet(layout))
            tipoLayout = parser.value(layout);
        if (tipoBanco.isEmpty())
            return erro(
                QStringLiteral("Parâmetros do DDA não cadastrados (KERVA_FIN.PARAMETRO_ELETRONICO_DDA)."),
                Erro);

        kerva::DdaImport importacao(db, empresa, tipoBanco, tipoLayout);
        const kerva::DdaImportResult r = importacao.importFile(arquivo);
        QTextStream(stdout) << "imported file " << r.idImportacaoDda << ": " << r.itensGravados
                            << " items stored, " << r.itensVinculados << " pre-matched" << Qt::endl;
        return Importado;
    } catch (const EAbort&) {
        if (dialogos.records().isEmpty())
            return erro(QStringLiteral("importação interrompida."), Recusado);
        const auto& ultimo = dialogos.last();
        QString texto = ultimo.text.trimmed();
        if (ultimo.type == mtConfirmation && ultimo.result != mrYes)
            texto += QStringLiteral(" (use --replace para sobrepor)");
        return erro(texto, Recusado);
    } catch (const Exception& e) {
        return erro(e.Message(), Erro);
    } catch (const std::exception& e) {
        return erro(QString::fromUtf8(e.what()), Erro);
    }
}
