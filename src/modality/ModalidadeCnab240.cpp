/*
 * Shared steps of the bank tabs that work on the instruction row and on the credit and tax sheets.
 * The column lists name what is cleared together, and Grava and Limpa change the row only while it
 * is in edit or insert state, so tabs can call them on a row that is merely shown. The remaining
 * functions bring the selector, the radio groups and the panels into line with the stored values
 * or with a payment code.
 */
#include "modality/ModalidadeCnab240.h"

#include "framework/dbcontrols/DBControls.h"
#include "host/Funcoes.h"
#include "modality/ModalidadeAbas.h"
#include "modality/ModalidadeControles.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>

namespace kerva::modalidade {

const QStringList CamposCodigoBarra = {
    QStringLiteral("CODIGO_BARRA_BOLETO"),    QStringLiteral("LINHA_DIGITAVEL_BLOCO1"),
    QStringLiteral("LINHA_DIGITAVEL_BLOCO2"), QStringLiteral("LINHA_DIGITAVEL_BLOCO3"),
    QStringLiteral("LINHA_DIGITAVEL_BLOCO4"), QStringLiteral("DATA_VENCIMENTO_BOLETO"),
    QStringLiteral("DATA_PAGAMENTO_BOLETO")};
const QStringList CamposFgts = {QStringLiteral("ID_FGTS"), QStringLiteral("NUMERO_LACRE_CONECT_SOCIAL"),
                                QStringLiteral("DIGITO_LACRE_CONECT_SOCIAL")};
const QStringList CamposTributo = {
    QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"),
    QStringLiteral("TIPO_CONTRIBUINTE"),      QStringLiteral("ID_CONTRIBUINTE"),
    QStringLiteral("NOME_CONTRIBUINTE"),      QStringLiteral("EXERCICIO"),
    QStringLiteral("VALOR_OUTRAS_ENTIDADES")};
const QStringList CamposPrevidencia = {QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"),
                                       QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"),
                                       QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")};
const QStringList CamposCreditoExtras = {
    QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("COMP_TIPO_SERVICO"),
    QStringLiteral("FINALIDADE_TED"), QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")};
// FormShow of the screen spells out these same six columns on its own, so a column added here is
// not cleared there.
const QStringList CamposContaFavorecido = {
    QStringLiteral("CODIGO_BANCO_FORNECEDOR"),   QStringLiteral("BANCO_CREDITO"),
    QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"), QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"),
    QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("DIGITO_CONTA_FORNECEDOR")};

void Grava(TF_Titulo_Pagar_Detalhe_Modalidade& f, const QString& campo, const QString& valor) {
    if (f.EmEdicao())
        f.Campo(campo).SetAsString(valor);
}

void Limpa(TF_Titulo_Pagar_Detalhe_Modalidade& f, const QStringList& campos) {
    if (!f.EmEdicao())
        return;
    for (const QString& c : campos)
        f.Campo(c).Clear();
}

void ChavePixDoFornecedor(TF_Titulo_Pagar_Detalhe_Modalidade& f) {
    if (!f.EmEdicao())
        return;
    const QVariant fornecedor = f.ValorTitulo(QStringLiteral("CODIGO_FORNECEDOR"));
    if (fornecedor.isNull())
        return;
    // Each column is judged by itself: a key already typed stays, while an empty kind beside it is
    // still looked up. A supplier without a value leaves the column as it was.
    for (const QString& coluna : {QStringLiteral("CHAVE_PIX"), QStringLiteral("TIPO_CHAVE")}) {
        if (!f.Vazio(coluna))
            continue;
        const QVariant v = BuscaValor(QStringLiteral("KERVA_MAT.Fornecedor"), coluna,
                                      QStringLiteral("Codigo_Fornecedor"), fornecedor);
        if (!v.isNull())
            f.Campo(coluna).SetValue(v);
    }
}

void MostraItemGuardado(TAbaBanco& aba) {
    auto* c = qobject_cast<TDBComboBox*>(aba.Seletor);
    TF_Titulo_Pagar_Detalhe_Modalidade& f = aba.Form;
    // An item already selected is left alone; only a selector showing nothing is matched against
    // the row.
    if (!c || c->currentIndex() >= 0 || !f.MainTable || !f.MainTable->Active())
        return;
    const QString guardado = f.Campo(QStringLiteral("DESCRICAO_MODALIDADE")).AsString().trimmed();
    if (guardado.isEmpty())
        return;
    // Two passes share this result, and the first match ends both. The text is compared first,
    // trimmed on both sides, so a stored "ABC" finds an item written "ABC" plus a tab.
    int item = -1;
    for (int i = 0; i < c->count() && item < 0; ++i)
        if (c->itemText(i).trimmed() == guardado)
            item = i;
    // a description written otherwise: the item of the stored code, which the sheets follow
    const QList<TFormaLancamento> formas = aba.FormasLancamento();
    // Matches by position: entry i of FormasLancamento must describe item i of the selector, so
    // both lists have to keep the same order.
    for (int i = 0; i < formas.size() && i < c->count() && item < 0; ++i)
        if (formas[i].codigo == f.ModalidadePagamento())
            item = i;
    if (item < 0)
        return;
    // not a choice of the clerk: the row keeps the description as it was stored
    const QSignalBlocker bloqueio(c);
    c->setCurrentIndex(item);
}

void SeguraItemGuardado(TAbaBanco& aba) {
    // The tab is the context object of the connection, so the lambda's reference to it is not used
    // after the tab is gone. Index -1 means that the selector lost its item, as when a row holds a
    // description that is no item text.
    QObject::connect(aba.Seletor, &QComboBox::currentIndexChanged, &aba, [&aba](int i) {
        if (i < 0)
            MostraItemGuardado(aba);
    });
}

void FinalidadesCreditoBradesco(TDBRadioGroup* g) {
    // The stored value is the code and not the position: the codes jump from "13" to "16", so the
    // item at index 13 stores "16".
    ItensRadio(g, {{"01", " Crédito em Conta"},
                   {"02", "Pagamento de Aluguel/Condomínio"},
                   {"03", "Pagamento de Duplicata/Títulos"},
                   {"04", "Pagamento de Dividendos"},
                   {"05", "Pagamento de Mensalidade Escolar"},
                   {"06", "Pagamento de Salários"},
                   {"07", "Pagamento a Fornecedores"},
                   {"08", "Operações de Câmbios/Fundos/Bolsa de Valores"},
                   {"09", "Repasse de Arrecadação/Pagamento de Tributos"},
                   {"10", "Transferência Internacional em Real"},
                   {"11", "DOC para Poupança"},
                   {"12", "DOC para Depósito Judicial"},
                   {"13", "Outros"},
                   {"16", "Pagamento de bolsa auxílio"},
                   {"17", "Remuneração à cooperado"},
                   {"18", "Pagamento de honorários"},
                   {"19", "Pagamento de prebenda (Remuneração a padres e sacerdotes)"}});
}

void HabilitaConta(TFolhaCredito& c, bool sim) {
    for (QWidget* w : std::initializer_list<QWidget*>{c.Agencia, c.DigitoAgencia, c.Conta, c.DigitoConta})
        w->setEnabled(sim);
    // The captions have no pointers of their own and are found by their translated text among the
    // sheet's direct children. A caption that is reworded, or moved into an inner panel, no longer
    // follows the edits.
    for (QLabel* l : c.Folha->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == QObject::tr("Agência") || l->text() == QObject::tr("Conta") ||
            l->text() == QLatin1String("-"))
            l->setEnabled(sim);
}

void ExercicioTributo(TFolhaTributo& t, const QString& codigo) {
    // Codes "16" and "18" take a full date of 8 digits; the others take month and year, 6 digits.
    // Caption and length change together so that the edit accepts what its caption asks for.
    const bool dia = codigo == QLatin1String("16") || codigo == QLatin1String("18");
    t.Exercicio.Legenda->setText(dia ? QObject::tr("Exercício (DDMMAAAA)")
                                     : QObject::tr("Exercício (MMAAAA)"));
    t.Exercicio.Edicao->setMaxLength(dia ? 8 : 6);
}

void PaineisTributoItauBradesco(TFolhaTributo& t, const QString& codigo) {
    // Every panel is set on each call, so nothing is left over from the code chosen before. Code
    // "17", for example, shows the exercise with 6 digits, the other entities and the service
    // type, and hides the rest. The panels are used without a null test, so the sheet must have
    // them all.
    const bool gare = codigo == QLatin1String("22");
    const bool darf = codigo == QLatin1String("16");
    t.Exercicio.Painel->setVisible(true);
    ExercicioTributo(t, codigo);
    for (QFrame* p : {t.Parcela.Painel, t.InscricaoEstadual.Painel, t.DividaAtiva.Painel, t.Honorario.Painel})
        p->setVisible(gare);
    t.ReceitaBruta.Painel->setVisible(codigo == QLatin1String("18"));
    t.OutrasEntidades.Painel->setVisible(Em(codigo, {"16", "17", "18"}));
    t.PainelCodigoPagamento->setVisible(darf);
    t.Referencia.Painel->setVisible(darf);
    t.PainelTipoServico->setVisible(true);
    // the FGTS and document-kind panels belong to other banks' tax sheets
    t.PainelFgts->setVisible(false);
    t.TipoDocumento.Painel->setVisible(false);
}

} // namespace kerva::modalidade
