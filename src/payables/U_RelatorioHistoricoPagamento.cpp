/*
 * Lays out the closing band of the payment history listing and fills it for one print. The
 * constructor builds a rule and two label and value pairs in the summary band. Monta then has the
 * base listing build its columns from the grid, moves both values under the net value column and
 * sets the title and total texts, which arrive as ready strings.
 */
#include "payables/U_RelatorioHistoricoPagamento.h"

TF_RelatorioHistoricoPagamento::TF_RelatorioHistoricoPagamento() {
    ReportTitle = QStringLiteral("Histórico Pagamento");
    SummaryBand1 = AddBand(ReportBand::Summary, QStringLiteral("SummaryBand1"), 44);
    auto* linha = SummaryBand1->Add<ReportLine>(QStringLiteral("QRShapeTotais"));
    linha->AlignToBand = true;
    linha->Top = 0;
    linha->Height = 4;
    auto rotulo = [this](const char* nome, double top, bool negrito) {
        auto* l = SummaryBand1->Add<ReportLabel>(QString::fromLatin1(nome));
        l->Top = top;
        l->Width = 140;
        l->Font.setBold(negrito);
        return l;
    };
    QRLabelLiquidado = rotulo("QRLabelLiquidado", 6, true);
    QRLabelLiquidado->Caption = QStringLiteral("Liquidado");
    QRValorLiquidado = rotulo("QRValorLiquidado", 6, false);
    QRLabelAberto = rotulo("QRLabelAberto", 24, true);
    QRLabelAberto->Caption = QStringLiteral("Em Aberto");
    QRValorAberto = rotulo("QRValorAberto", 24, false);
    for (ReportLabel* l : {QRLabelLiquidado, QRLabelAberto})
        l->Left = 1;
    // The labels span 1 to 141 (Left 1, Width 140), so values starting at 150 stay clear of them.
    for (ReportLabel* v : {QRValorLiquidado, QRValorAberto}) {
        v->Left = 150;
        v->Alignment = Qt::AlignRight;
    }
}

void TF_RelatorioHistoricoPagamento::Monta(const TDBGrid* grade, const QString& titulo,
                                           const QString& liquidado, const QString& aberto) {
    // Has to run before the loop, which searches the columns in DetailBand1. If VALOR_LIQUIDO is
    // not among them, the values keep the constructor's Left and Width.
    CriaRelatorio(grade);
    // the totals stand under the net value's column when it was printed
    for (const auto& e : DetailBand1->Elements())
        if (auto* t = dynamic_cast<ReportDataText*>(e.get());
            t && t->Field.compare(QStringLiteral("VALOR_LIQUIDO"), Qt::CaseInsensitive) == 0)
            for (ReportLabel* v : {QRValorLiquidado, QRValorAberto}) {
                v->Left = t->Left;
                v->Width = t->Width;
            }
    QRLabel1->Caption = titulo;
    QRValorLiquidado->Caption = liquidado;
    QRValorAberto->Caption = aberto;
}
