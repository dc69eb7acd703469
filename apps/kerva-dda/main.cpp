// kerva-dda: imports a DDA return file from the shell, the way "Importar" of the DDA screen does,
// with the answers given as flags; and checks payment codes.
//
//   kerva-dda import FILE [--company N] [--replace] [--dsn CONNINFO] [--layout CNAB500|CNAB240]
//                         [--bank BR|SA]
//   kerva-dda check < REQUESTS
//
// Exit codes: 0 imported (or every request answered), 2 usage, 3 refused (the message is
// printed): the file is not one the import takes, its content included (a field that is not a
// number or a date, a discount that does not fit); 4 error: the database or the environment.
//
// check reads one request per line, "KIND VALUE", and answers one line per request, in order:
// "valid" or "invalid", a TAB, then the converted code where the kind converts, else the reason.
// Kinds: cpf, cnpj (punctuation allowed), codbarra (44-digit collection bar code), linha (its
// 47-digit typable line; converts to the bar code), arrecadacao (44-digit bills-and-taxes bar
// code; converts to its typable line of four 12-digit blocks) and arrecadacao-linha (that
// 48-digit line; converts to the bar code), and confere "CNPJ VALOR VENCIMENTO CODIGO": is the
// collection boleto CODIGO (bar code or typable line) the one the bank registered in DDA for that
// supplier (CNPJ or CPF), value ("1500.00" or "1.500,00") and due date (dd/mm/yyyy, or "-" for
// none)? "valid" when it equals a registered boleto or none is registered (the reason says which),
// "invalid" when it differs from every registered one (the reason names the fields). Only confere
// opens the database, at its first request.
#include "dda/DdaImport.h"
#include "framework/core/Exceptions.h"
#include "framework/data/ConnectionSettings.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/widgets/DialogService.h"
#include "host/Session.h"
#include "modality/BoletoDdaRegistrado.h"
#include "util/BoletoDDA.h"
#include "util/CheckCGC.h"
#include "util/CheckCPF.h"
#include "util/CodBarras.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <memory>
#include <optional>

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

// ---------------------------------------------------------------- check

struct Resposta {
    bool valido = false;
    QString texto; // the converted code, or the reason
};

Resposta invalido(const QString& motivo) {
    return {false, motivo};
}

std::optional<QString> naoSoDigitos(const QString& valor, int tamanho) {
    for (const QChar c : valor)
        if (c < u'0' || c > u'9')
            return QStringLiteral("not only digits");
    if (valor.size() != tamanho)
        return QStringLiteral("not %1 digits (%2)").arg(tamanho).arg(valor.size());
    return std::nullopt;
}

Resposta documento(TVerificacaoDocumento v, int digitos) {
    switch (v) {
    case TVerificacaoDocumento::Valido:
        return {true, QStringLiteral("check digits match")};
    case TVerificacaoDocumento::CaractereInvalido:
        return invalido(QStringLiteral("character not allowed"));
    case TVerificacaoDocumento::QuantidadeDigitos:
        return invalido(QStringLiteral("not %1 digits").arg(digitos));
    case TVerificacaoDocumento::DigitoVerificador:
        break;
    }
    return invalido(QStringLiteral("wrong check digits"));
}

Resposta arrecadacao(const QString& codigo) {
    const auto r = kerva::DecompoeCodBarArrecadacao(codigo, QDate());
    if (!r)
        return invalido(QStringLiteral("wrong check digit"));
    return {true, r->linhaDigitavel()};
}

Resposta verifica(const QString& tipo, const QString& valor) {
    if (tipo == QLatin1String("cpf"))
        return documento(TCheckCPF::Verifica(valor), 11);
    if (tipo == QLatin1String("cnpj"))
        return documento(TCheckCGC::Verifica(valor), 14);
    if (tipo == QLatin1String("codbarra")) {
        if (auto motivo = naoSoDigitos(valor, 44))
            return invalido(*motivo);
        if (!kerva::CodBarraValido(valor))
            return invalido(QStringLiteral("wrong check digit"));
        return {true, QStringLiteral("check digit matches")};
    }
    if (tipo == QLatin1String("linha")) {
        if (auto motivo = naoSoDigitos(valor, 47))
            return invalido(*motivo);
        if (!kerva::LinhaDigitavelValida(valor))
            return invalido(QStringLiteral("wrong field check digit"));
        return {true, kerva::LinhaDigitavelParaCodBarra(valor)};
    }
    if (tipo == QLatin1String("arrecadacao")) {
        if (auto motivo = naoSoDigitos(valor, 44))
            return invalido(*motivo);
        if (!valor.startsWith(u'8'))
            return invalido(QStringLiteral("does not begin with 8"));
        return arrecadacao(valor);
    }
    if (tipo == QLatin1String("arrecadacao-linha")) {
        if (auto motivo = naoSoDigitos(valor, 48))
            return invalido(*motivo);
        if (!valor.startsWith(u'8'))
            return invalido(QStringLiteral("does not begin with 8"));
        const QStringList blocos{valor.mid(0, 12), valor.mid(12, 12), valor.mid(24, 12), valor.mid(36, 12)};
        QString codigo;
        for (int b = 1; b <= 4; ++b) {
            const auto r = kerva::VerificaBlocoArrecadacao(blocos, b);
            if (!r)
                return invalido(QStringLiteral("wrong check digit in block %1").arg(b));
            if (r.value())
                codigo = *r.value();
        }
        const Resposta r = arrecadacao(codigo);
        return r.valido ? Resposta{true, codigo} : invalido(QStringLiteral("wrong general check digit"));
    }
    return invalido(QStringLiteral("unknown kind"));
}

// "1500.00", "1500,00", "1.500,00" in cents; none for anything else.
std::optional<kerva::Cents> centavos(QString texto) {
    static const QRegularExpression formato(
        QStringLiteral("^(\\d{1,3}(\\.\\d{3})+|\\d+),\\d{2}$|^\\d+\\.\\d{2}$"));
    if (!formato.match(texto).hasMatch())
        return std::nullopt;
    if (texto.contains(u','))
        texto = texto.remove(u'.').replace(u',', u'.');
    const qsizetype ponto = texto.indexOf(u'.');
    bool ok1 = false, ok2 = false;
    const qint64 reais = texto.left(ponto).toLongLong(&ok1);
    const qint64 cents = texto.mid(ponto + 1).toLongLong(&ok2);
    if (!ok1 || !ok2 || reais > 9999999999999LL)
        return std::nullopt;
    return reais * 100 + cents;
}

// The database of confere, opened at its first request; the error that prevented it, if any.
struct BaseConfere {
    std::unique_ptr<TDatabase> db;
    QString erro;
    TDatabase* abre() {
        if (db || !erro.isEmpty())
            return db.get();
        try {
            const kerva::ConnectionSettings settings = kerva::ConnectionSettings::load();
            auto novo = std::make_unique<TDatabase>();
            novo->SetDatabaseName(QStringLiteral("Data_Base_Confere"));
            novo->Open(settings);
            PreparaSessao(*novo, settings, settings.defaultCompany);
            db = std::move(novo);
        } catch (const Exception& e) {
            erro = e.Message().simplified();
        }
        return db.get();
    }
};

Resposta confere(const QString& valor, BaseConfere& base) {
    const QStringList partes = valor.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (partes.size() != 4)
        return invalido(QStringLiteral("expected CNPJ VALOR VENCIMENTO CODIGO"));
    kerva::TFiltroBoletoDda filtro;
    filtro.cnpjCpf = partes[0];
    const QString documento = QString(partes[0]).remove(QRegularExpression(QStringLiteral("[./-]")));
    if ((documento.size() != 11 && documento.size() != 14) ||
        documento.contains(QRegularExpression(QStringLiteral("\\D"))))
        return invalido(QStringLiteral("not a CNPJ or CPF"));
    const auto valorCentavos = centavos(partes[1]);
    if (!valorCentavos)
        return invalido(QStringLiteral("not a value"));
    filtro.valor = *valorCentavos;
    if (partes[2] != QLatin1String("-")) {
        QDate d = QDate::fromString(partes[2], QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            d = QDate::fromString(partes[2], Qt::ISODate);
        if (!d.isValid())
            return invalido(QStringLiteral("not a due date"));
        filtro.vencimento = d;
    }
    const QDate referencia = filtro.vencimento.value_or(QDate::currentDate());
    const auto lido = kerva::LeBoletoCobranca(partes[3], referencia);
    if (!lido)
        return invalido(QStringLiteral("not a collection boleto: ") + lido.failure().mensagem.simplified());
    TDatabase* db = base.abre();
    if (!db)
        return invalido(QStringLiteral("database not available: ") + base.erro);
    try {
        const auto registrados = kerva::BoletosDdaRegistrados(*db, filtro);
        const auto r = kerva::ConfereBoletoDda(partes[3], registrados, referencia);
        if (!r)
            return invalido(r.failure().mensagem.simplified());
        const auto descreve = [](const kerva::TBoletoDda& b) {
            return QStringLiteral("item %1, bank %2%3")
                .arg(b.id)
                .arg(b.codigoBanco, 3, 10, QChar(u'0'))
                .arg(b.vencimento
                         ? QStringLiteral(", due ") + b.vencimento->toString(QStringLiteral("dd/MM/yyyy"))
                         : QString());
        };
        switch (r->situacao) {
        case kerva::TSituacaoBoletoDda::Registrado:
            return {true, QStringLiteral("registered in DDA (%1)").arg(descreve(*r->registrado))};
        case kerva::TSituacaoBoletoDda::NaoRegistrado:
            return {true,
                    QStringLiteral("no boleto registered in DDA for this supplier, value and due date")};
        case kerva::TSituacaoBoletoDda::Divergente:
            break;
        }
        return invalido(QStringLiteral("differs from the boleto registered in DDA (%1): %2")
                            .arg(descreve(*r->registrado), r->divergencias.descricao()));
    } catch (const Exception& e) {
        return invalido(QStringLiteral("database error: ") + e.Message().simplified());
    }
}

int check() {
    QTextStream in(stdin);
    QTextStream out(stdout);
    QString linha;
    BaseConfere base;
    while (in.readLineInto(&linha)) {
        if (linha.endsWith(u'\r'))
            linha.chop(1);
        const QString pedido = linha.trimmed();
        const qsizetype espaco = pedido.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const QString tipo = espaco < 0 ? pedido : pedido.left(espaco);
        const QString valor = espaco < 0 ? QString() : pedido.mid(espaco).trimmed();
        static const QStringList tipos{
            "cpf", "cnpj", "codbarra", "linha", "arrecadacao", "arrecadacao-linha", "confere"};
        Resposta r;
        if (pedido.isEmpty())
            r = invalido(QStringLiteral("empty request"));
        else if (!tipos.contains(tipo.toLower()))
            r = invalido(QStringLiteral("unknown kind"));
        else if (valor.isEmpty())
            r = invalido(QStringLiteral("empty value"));
        else if (tipo.toLower() == QLatin1String("confere"))
            r = confere(valor, base);
        else
            r = verifica(tipo.toLower(), valor);
        out << (r.valido ? "valid" : "invalid") << '\t' << r.texto << '\n';
        out.flush();
    }
    return Importado;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kerva-dda"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Importa um arquivo de retorno DDA, ou confere CPF, CNPJ, códigos de barras e linhas "
        "digitáveis lidos da entrada padrão.\n\n"
        "  kerva-dda import FILE [opções]\n"
        "  kerva-dda check < PEDIDOS   (uma linha por pedido: TIPO VALOR, com TIPO cpf, cnpj, "
        "codbarra, linha, arrecadacao ou arrecadacao-linha; ou confere CNPJ VALOR VENCIMENTO CODIGO)"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("import"), QStringLiteral("O comando: import ou check."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("O arquivo de retorno (import)."));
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
    if (args.size() == 1 && args[0] == QLatin1String("check"))
        return check();
    if (args.size() != 2 || args[0] != QLatin1String("import"))
        return uso(QStringLiteral("uso: kerva-dda import FILE [opções] | kerva-dda check < PEDIDOS"), parser);
    const QString arquivo = args[1];
    // The file by the bytes it was given in: a name that is not valid UTF-8 (an old share's
    // Latin-1) does not survive the decoded argument list.
    QByteArray arquivoLocal = QFile::encodeName(arquivo);
    for (int i = 1, comando = 0; i < argc; ++i) {
        if (!comando) {
            comando = qstrcmp(argv[i], "import") == 0 ? i : 0;
        } else if (QString::fromLocal8Bit(argv[i]) == arquivo) {
            arquivoLocal = argv[i];
            break;
        }
    }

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
        const kerva::DdaImportResult r = importacao.importLocalFile(arquivoLocal);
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
    } catch (const kerva::EArquivoDdaInvalido& e) {
        return erro(e.Message(), Recusado);
    } catch (const Exception& e) {
        return erro(e.Message(), Erro);
    } catch (const std::exception& e) {
        return erro(QString::fromUtf8(e.what()), Erro);
    }
}
