// The forged-boleto check of the payment modality screen: the collection code typed or read is
// held against the boletos the banks registered in DDA for the title's supplier, and a difference
// the clerk confirms is recorded as an occurrence of the title.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/widgets/DialogService.h"
#include "modality/BoletoDdaRegistrado.h"
#include "util/BoletoDDA.h"
#include "util/CodBarras.h"

#include <QLocale>

namespace {

// A missing due date becomes the words "sem vencimento", so the messages below never show an empty
// date.
QString dataDda(const std::optional<QDate>& d) {
    return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("sem vencimento");
}

// Cents become reais in Brazilian notation: 123456 gives "1.234,56".
QString valor(kerva::Cents c) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(double(c) / 100.0, 'f', 2);
}

// The bank number is padded to three digits, so 41 reads "041". Without a name the number stands
// alone, which is how the typed boleto is shown.
QString banco(int codigo, const QString& nome) {
    const QString numero = QString::number(codigo).rightJustified(3, u'0');
    return nome.isEmpty() ? numero : numero + QStringLiteral(" - ") + nome;
}

} // namespace

// Checks one code at most once. It returns quietly when there is nothing to compare, and relies on
// Abort() to leave when the clerk refuses a difference. Both the code and any confirmed difference
// are held in members until Grava() has saved, and registraDivergenciaDda() writes the difference.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfereBoletoDda(TAbaBanco& aba) {
    if (!aba.Cobranca.CodBar || !MainTable || !MainTable->Active() || !EmEdicao())
        return;
    const QString texto = aba.Cobranca.CodBar->text().trimmed();
    if (texto.isEmpty() || texto == QLatin1String("!"))
        return;
    // A typed line of 47 characters is turned into its barcode form, so the same boleto typed or
    // scanned gives one value to compare and remember.
    const QString codigo = texto.size() == 47 ? kerva::LinhaDigitavelParaCodBarra(texto) : texto;
    // Grava() calls this method again just before saving. Without this test the clerk would be
    // asked twice about a code already answered for.
    if (codigo == m_codigoConferidoDda)
        return;

    const QString documento = ValorTitulo(QStringLiteral("CGC_FORNECEDOR")).toString();
    kerva::TFiltroBoletoDda filtro;
    filtro.cnpjCpf = documento;
    // Rounding matters because a double may fall just short of the cent: 1.15 * 100 comes out
    // slightly under 115, and truncation would search for 114.
    filtro.valor = qRound64(ValorTitulo(QStringLiteral("VALOR")).toDouble() * 100);
    const QDate vencimento = ValorTitulo(QStringLiteral("DATA_VENCIMENTO")).toDate();
    if (vencimento.isValid())
        filtro.vencimento = vencimento;
    const QDate emissao = ValorTitulo(QStringLiteral("DATA_EMISSAO")).toDate();
    if (emissao.isValid())
        filtro.desde = emissao;
    // A title without a valid due date is judged as of today.
    const QDate referencia = vencimento.isValid() ? vencimento : QDate::currentDate();

    TDatabase& db = MainTable->Database();
    const auto veredito =
        kerva::ConfereBoletoDda(codigo, kerva::BoletosDdaRegistrados(db, filtro), referencia);
    if (!veredito)
        return; // the code's own checks speak for it
    switch (veredito->situacao) {
    case kerva::TSituacaoBoletoDda::Registrado:
        break;
    // An unregistered boleto never blocks the save. The notice appears only for suppliers who use
    // DDA, since for others a missing registration tells nothing.
    case kerva::TSituacaoBoletoDda::NaoRegistrado:
        if (kerva::FornecedorUsaDda(db, documento, QDate::currentDate()))
            MessageDlg(
                tr("Atenção! Não há boleto registrado no DDA para este fornecedor com este valor e "
                   "vencimento, embora os boletos dele costumem chegar pelo DDA. Confira o boleto com o "
                   "fornecedor antes de pagar."),
                mtInformation);
        break;
    case kerva::TSituacaoBoletoDda::Divergente: {
        // This branch depends on a Divergente verdict carrying the registered boleto it was
        // compared with, as it is dereferenced unchecked.
        const kerva::TBoletoDda& r = *veredito->registrado;
        const kerva::TBoletoCobranca& b = veredito->boleto;
        const QString registrado =
            tr("banco %1, vencimento %2, valor %3%4")
                .arg(banco(r.codigoBanco, r.nomeBanco), dataDda(r.vencimento), valor(r.valor),
                     r.beneficiario.isEmpty() ? QString() : tr(", beneficiário %1").arg(r.beneficiario));
        const QString informado =
            tr("banco %1, vencimento %2, valor %3")
                .arg(banco(b.codigoBanco, QString()), dataDda(b.vencimento), valor(b.valor));
        const QString pergunta =
            tr("Atenção! O código de barras informado não confere com o boleto registrado no DDA para este "
               "fornecedor (banco %1, vencimento %2).\n\nRegistrado no DDA: %3.\nInformado: %4.\nDiverge em: "
               "%5.\n\nPode ser um boleto adulterado. Deseja continuar?")
                .arg(QString::number(r.codigoBanco).rightJustified(3, u'0'), dataDda(r.vencimento),
                     registrado, informado, veredito->divergencias.descricao());
        // No is the default button. Refusing leaves m_codigoConferidoDda untouched, so the same
        // code is questioned again on the next attempt.
        if (MessageDlg(pergunta, mtWarning, mbYesNoDefaultNo) != mrYes) {
            aba.Cobranca.CodBar->setFocus();
            Abort();
        }
        // Only kept in memory here, as the title's row is not saved yet. The texts are built now,
        // while the verdict is at hand.
        m_divergenciaDda = TDivergenciaDda{
            codigo,
            tr("Boleto divergente do registrado no DDA. Informado: %1 (%2). Registrado: %3. Diverge em: %4.")
                .arg(codigo, informado, tr("item %1 do DDA, %2").arg(r.id).arg(registrado),
                     veredito->divergencias.descricao())};
        m_codigoConferidoDda = codigo;
        // Returning here skips the reset at the end, which would throw away the difference just
        // confirmed.
        return;
    }
    }
    // Reached for registered and unregistered boletos: a difference confirmed earlier for another
    // code no longer applies and is dropped.
    m_codigoConferidoDda = codigo;
    m_divergenciaDda.reset();
}

// Inside the save's transaction: the confirmed difference of the code the row was saved with
// (kept until the save has committed, so a failed save records it on the next try).
void TF_Titulo_Pagar_Detalhe_Modalidade::registraDivergenciaDda() {
    if (!m_divergenciaDda)
        return;
    const QVariant titulo = ValorTitulo(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    if (titulo.isNull())
        return;
    TDatabase& db = MainTable->Database();
    TQuery tipo;
    tipo.SetDatabase(&db);
    tipo.SQL.Add(QStringLiteral(
        "SELECT DDA.OCORRENCIA_BOLETO_DIVERGENTE FROM KERVA_FIN.PARAMETRO_ELETRONICO_DDA DDA"));
    // Only the first row is read, so the ordering makes the lowest id decide when there are
    // several parameter rows.
    tipo.SQL.Add(QStringLiteral(" ORDER BY DDA.ID_PARAMETRO_ELETRONICO_DDA"));
    tipo.Open();
    // Throwing inside the save's transaction stops the whole save, so a confirmed difference is
    // not passed over for want of an occurrence type.
    if (tipo.IsEmpty() || tipo.Fields(0).IsNull())
        throw Exception(tr("O tipo de ocorrência do boleto divergente do DDA não está configurado "
                           "(KERVA_FIN.PARAMETRO_ELETRONICO_DDA.OCORRENCIA_BOLETO_DIVERGENTE): a divergência "
                           "confirmada não pode ser registrada, e a modalidade não foi gravada."));
    TQuery ins;
    ins.SetDatabase(&db);
    ins.SQL.Add(QStringLiteral(
        "INSERT INTO KERVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,"));
    ins.SQL.Add(QStringLiteral(
        "       SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)"));
    ins.SQL.Add(QStringLiteral(
        "VALUES (NEXTVAL('KERVA_FIN.SQ_HISTORICO_OCORRENCIA'), :OCORRENCIA, :TITULO, KERVA.SYSDATE(),"));
    ins.SQL.Add(QStringLiteral("        KERVA.USUARIO(), :COMPLEMENTO, :OBSERVACAO, KERVA.SYSDATE())"));
    ins.ParamByName(QStringLiteral("OCORRENCIA")).SetAsFloat(tipo.Fields(0).AsFloat());
    ins.ParamByName(QStringLiteral("TITULO")).SetAsFloat(titulo.toDouble());
    ins.ParamByName(QStringLiteral("COMPLEMENTO")).SetAsString(m_divergenciaDda->codigo);
    // The description is cut to 1024 characters before it is bound. The full code is also kept in
    // COMPLEMENTO, so the cut cannot lose it.
    ins.ParamByName(QStringLiteral("OBSERVACAO")).SetAsString(m_divergenciaDda->descricao.left(1024));
    ins.ExecSQL();
}
