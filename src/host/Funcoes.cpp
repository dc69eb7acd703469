/*
 * Runs the library's small database lookups and edits the SQL text of queries. A lookup builds a
 * Consulta, binds its parameters, opens it and converts the first row, so the query is gone before
 * the caller sees the value; AbreConsulta instead hands an open query to the caller. Names cannot
 * be bound as parameters, so confereNome or confereListaColunas checks them before they are joined
 * into a statement.
 */
#include "host/Funcoes.h"

#include "framework/core/Exceptions.h"
#include "framework/core/SqlText.h"
#include "framework/data/Params.h"
#include "framework/data/Query.h"

#include <QRegularExpression>

namespace {

// A temporary query on "Data_Base", freed on every path.
struct Consulta {
    TQuery q;
    explicit Consulta(const QStringList& linhas) {
        for (const QString& l : linhas)
            q.SQL.Add(l);
    }
};

// Table and column names reach these statements from the program only; anything else is a
// programming error and never reaches the server.
void confereNome(const QString& nome) {
    // One name with at most one qualifier: "KERVA_FIS.EMPRESA" passes, "A.B.C" and "NOME X" do
    // not.
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    if (!re.match(nome.trimmed()).hasMatch())
        throw Exception(QStringLiteral("Nome de tabela ou coluna inválido: %1").arg(nome));
}

void confereListaColunas(const QString& colunas) {
    // Each item is a column with an optional alias, with or without AS: "RAZAO_SOCIAL AS NOME"
    // passes. Expressions such as "COUNT(*)" fail, and so does an empty item, as in "A,,B" or an
    // empty list.
    static const QRegularExpression re(
        QStringLiteral("^\\s*[A-Za-z_][A-Za-z0-9_$.]*(\\s+(AS\\s+)?[A-Za-z_][A-Za-z0-9_]*)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& c : colunas.split(','))
        if (!re.match(c).hasMatch())
            throw Exception(QStringLiteral("Lista de colunas inválida: %1").arg(colunas));
}

} // namespace

// Leaves colunas to its callers: BuscaValor checks it as a single name, BuscaRegistro as a list.
// The key value stays as parameter ":1" for the caller to bind.
QStringList BuscaValorSQL(const QString& tabela, const QString& colunas, const QString& colunaChave,
                          const QString& condicao) {
    confereNome(tabela);
    confereNome(colunaChave);
    QStringList linhas{"SELECT " + colunas + " FROM " + tabela + " WHERE " + colunaChave + " = :1"};
    // The brackets keep an OR inside condicao from widening the search beyond the key.
    if (!condicao.isEmpty())
        linhas << "AND (" + condicao + ")";
    return linhas;
}

QString NomeEmpresa(double empresa) {
    // Zero and negative codes stand for all companies and cost no query; an unknown code gives an
    // empty name.
    if (empresa <= 0)
        return QStringLiteral("<Todas>");
    Consulta c({"select RAZAO_SOCIAL NOME from KERVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"});
    c.q.ParamByName("empresa").SetAsFloat(empresa);
    c.q.Open();
    return c.q.IsEmpty() ? QString() : c.q.FieldByName("NOME").AsString().toUpper();
}

QPixmap LogotipoEmpresa() {
    try {
        Consulta c({"SELECT LOGOTIPO FROM KERVA_FIS.EMPRESA",
                    " WHERE CODIGO_EMPRESA = KERVA.PKG_KERVA__GET_EMPRESA()"});
        c.q.Open();
        if (c.q.IsEmpty() || c.q.FieldByName("LOGOTIPO").IsNull())
            return {};
        QPixmap logo;
        logo.loadFromData(c.q.FieldByName("LOGOTIPO").Value().toByteArray());
        return logo;
    } catch (const std::exception&) {
        return {};
    }
}

QString UsuarioBanco() {
    Consulta c({"select kerva.usuario() \"USER\""});
    c.q.Open();
    return c.q.FieldByName("USER").AsString();
}

QVariant EmpresaAtual() {
    Consulta c({"select KERVA.PKG_KERVA__Get_Empresa() EMPRESA"});
    c.q.Open();
    const QVariant v = c.q.FieldByName("EMPRESA").Value();
    // A null stays null instead of becoming 0, so the caller can tell that no company is set.
    return v.isNull() ? QVariant() : QVariant(c.q.FieldByName("EMPRESA").AsInteger());
}

QDateTime DataServidor() {
    Consulta c({"SELECT kerva.sysdate() \"Data\""});
    c.q.Open();
    return c.q.FieldByName("Data").AsDateTime();
}

QVariant LeConfiguracao(const QString& coluna) {
    confereNome(coluna);
    Consulta c({"SELECT " + coluna + " FROM KERVA.CONFIG_KERVA"});
    c.q.Open();
    return c.q.IsEmpty() ? QVariant() : c.q.Fields(0).Value();
}

QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QVariant& valorChave, const QString& condicao) {
    confereNome(coluna);
    Consulta c(BuscaValorSQL(tabela, coluna, colunaChave, condicao));
    // A null key is bound as null, and in SQL "= null" is true for no row, so the result is null.
    if (valorChave.isNull())
        c.q.ParamByName("1").Clear();
    else
        c.q.ParamByName("1").SetAsString(valorChave.toString());
    c.q.Open();
    return c.q.IsEmpty() ? QVariant() : c.q.Fields(0).Value();
}

std::unique_ptr<TParams> BuscaRegistro(const QString& tabela, const QString& colunas,
                                       const QString& colunaChave, const QVariant& valorChave,
                                       const QString& condicao) {
    confereListaColunas(colunas);
    Consulta c(BuscaValorSQL(tabela, colunas, colunaChave, condicao));
    // The key goes in as the variant it is, where BuscaValor turns it into text.
    c.q.ParamByName("1").SetValue(valorChave);
    c.q.Open();
    if (c.q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TParams>();
    for (int i = 0; i < c.q.FieldCount(); ++i) {
        const TField& f = c.q.Fields(i);
        TParam& p = lista->Add(f.FieldName().toUpper(), f.DataType());
        if (f.IsNull())
            p.SetAsString(QString());
        else
            p.SetValue(f.Value());
        // Set again after the value, so that the field's type stands whatever the setter did to
        // it.
        p.SetDataType(f.DataType());
    }
    return lista;
}

int EntidadeAtiva(double idEntidade) {
    Consulta c({" select ativa ", "   from kerva_ven.entidade ", "  where id_entidade = :id_entidade "});
    c.q.ParamByName("id_entidade").SetAsFloat(idEntidade);
    c.q.Open();
    return c.q.FieldByName("ATIVA").AsInteger();
}

int VerificaLiberacaoVencimento(const QString& numeroTitulo, const QString& usuarioLiberado,
                                const QDateTime& dataVencimento, double codigoFornecedor,
                                double codigoEmpresa) {
    Consulta c(
        {"SELECT KERVA_FIN.PKG_TITULO_PAGAR__LiberacaoVencimentoPagar(CAST(:codigo_empresa AS numeric), "
         "CAST(:codigo_fornecedor AS numeric), CAST(:numero_titulo AS text), CAST(:usuario_liberado AS "
         "text), "
         "CAST(:data_vencimento AS timestamp)) LIBERACAO"});
    c.q.ParamByName("codigo_empresa").SetAsFloat(codigoEmpresa);
    c.q.ParamByName("codigo_fornecedor").SetAsFloat(codigoFornecedor);
    c.q.ParamByName("numero_titulo").SetAsString(numeroTitulo);
    c.q.ParamByName("usuario_liberado").SetAsString(usuarioLiberado);
    c.q.ParamByName("data_vencimento").SetAsDateTime(dataVencimento);
    c.q.Open();
    return c.q.FieldByName("LIBERACAO").AsInteger();
}

// nextval moves the sequence on at once and a rollback does not take it back, so numbers can have
// gaps. An unknown name fails in the cast to regclass and becomes the message below.
double ProximoSequencial(const QString& sequencia) {
    const QString nome = sequencia.trimmed();
    try {
        Consulta c({"SELECT nextval(CAST(:sequencia AS regclass)) SEQUENCIAL"});
        c.q.ParamByName("sequencia").SetAsString(nome.toLower());
        c.q.Open();
        return c.q.FieldByName("SEQUENCIAL").AsFloat();
    } catch (const EAbort&) {
        // Handled first so that an abort reaches the caller as it is, not as a missing sequence.
        throw;
    } catch (const std::exception&) {
        throw Exception("Sequence " + nome + " não existe!");
    }
}

TQuery* AbreConsulta(TQuery*& consulta, const QString& sql) {
    // Held here until Open succeeds: on failure the new query is freed and consulta keeps its old
    // value. A query that consulta already pointed to stays the caller's to free.
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("data_base"));
    q->SQL.Clear();
    q->SQL.Add(sql);
    q->Open();
    consulta = q.release();
    return consulta;
}

void LimpaClausulaIn(int chave) {
    Consulta c({"DELETE FROM KERVA.CLAUSULA_IN WHERE CHAVE = :Chave"});
    c.q.ParamByName("Chave").SetAsInteger(chave);
    c.q.ExecSQL();
}

// The value's type picks the one column that is filled: NUMERO, DATA or CARACTER. The type is
// settled before the insert is built, so a null or an unlisted type, such as bool, raises without
// touching the table.
void InsereClausulaIn(int chave, const QVariant& valor) {
    QString coluna;
    QString dados;
    switch (valor.isNull() ? QMetaType::UnknownType : valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
        coluna = QStringLiteral("NUMERO ) ");
        // 17 significant digits are enough to get the same double back from the text.
        dados = QString::number(valor.toDouble(), 'g', 17);
        break;
    case QMetaType::QDate:
        coluna = QStringLiteral("DATA )");
        dados = valor.toDate().toString(Qt::ISODate);
        break;
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA )");
        dados = valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        coluna = QStringLiteral("CARACTER ) ");
        dados = valor.toString();
        break;
    default:
        throw Exception(QStringLiteral("Tipo de dado inválido!"));
    }
    // coluna brings the closing bracket of the column list, giving "( CHAVE , NUMERO ) VALUES (
    // :CHAVE , :DADOS )" for a number.
    Consulta c({"INSERT INTO KERVA.CLAUSULA_IN ( CHAVE , " + coluna + "VALUES ( :CHAVE , :DADOS )"});
    c.q.ParamByName("CHAVE").SetAsInteger(chave);
    c.q.ParamByName("DADOS").SetAsString(dados);
    c.q.ExecSQL();
}

void SubstituiNoSQL(TQuery& consulta, const QString& procurado, const QString& substituto) {
    // Works line by line, so a procurado that runs over two lines is not found; AtivaBlocosSQL
    // takes the whole text at once.
    for (int i = 0; i < consulta.SQL.Count(); ++i)
        consulta.SQL.Set(i, SubstituiTexto(consulta.SQL[i], procurado, substituto));
}

void AtivaBlocosSQL(TQuery& consulta, const QStringList& blocos, bool ativar) {
    consulta.SQL.SetText(AtivaBlocosSQLTexto(consulta.SQL.Text(), blocos, ativar));
}
