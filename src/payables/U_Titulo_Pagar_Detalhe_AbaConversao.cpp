// Tab "Conversão" of the payable detail screen: the conversion that consumed or created the
// title, with the titles it consumed (origin, at the value the conversion took) and the titles it
// created (destination, at their own value). The current title's row is drawn navy and bold. The
// tab shows only when the conversion created titles.

#include "payables/GradeDestacada.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QSplitter>
#include <QTabWidget>

using namespace kerva::payables::detalhe;

namespace {

// Fills the conversion tab from two queries over the same conversions, one per role a title can
// have in them. SqlConversao gives both their text, and CriaAbaConversao ties each query to a data
// source and a grid whose delegate marks the screen's own title. AbreConversao then opens both for
// the current title and decides whether the tab shows, so CriaAbaConversao must have run first.
// The title is looked up in either role, which is why its own row can turn up among the results.
QString SqlConversao(bool origem) {
    // The subquery finds the conversions by the title in either role, and TIPO filters afterwards.
    // For a title created by conversion 7, 'O' lists what conversion 7 consumed and 'D' lists what
    // it created, the title included. The left join keeps titles that have no matching species.
    return QStringLiteral(R"SQL(SELECT T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR,
       ET.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, %1 AS VALOR
  FROM KERVA_FIN.ITEM_CONVERSAO_PAGAR I
  JOIN KERVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KERVA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE I.TIPO = '%2'
   AND I.SEQUENCIAL_CONVERSAO IN (SELECT X.SEQUENCIAL_CONVERSAO FROM KERVA_FIN.ITEM_CONVERSAO_PAGAR X
                                   WHERE X.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC))
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR)SQL")
        .arg(origem ? QStringLiteral("I.VALOR") : QStringLiteral("T.VALOR"),
             origem ? QStringLiteral("O") : QStringLiteral("D"));
}

} // namespace

void TF_Titulo_Pagar_Detalhe::CriaAbaConversao() {
    TabSheet10 = Nomeado(new QWidget, "TabSheet10");
    PageControl1->addTab(TabSheet10, tr("Conversão"));

    Q_ConversaoOrigem = Consulta(this, "Q_ConversaoOrigem", SqlConversao(true));
    DS_ConversaoOrigem = Fonte(this, "DS_ConversaoOrigem", Q_ConversaoOrigem);
    Q_ConversaoDestino = Consulta(this, "Q_ConversaoDestino", SqlConversao(false));
    DS_ConversaoDestino = Fonte(this, "DS_ConversaoDestino", Q_ConversaoDestino);
    for (TQuery* q : {Q_ConversaoOrigem, Q_ConversaoDestino})
        q->AfterOpen = [](TQuery& c) {
            c.FieldByName(QStringLiteral("VALOR")).SetDisplayFormat(QStringLiteral(",0.00"));
        };

    auto* v = LayoutAba(TabSheet10);
    const ColunaGrade colunas[] = {
        {"CODIGO_EMPRESA_LOCAL", "Local", 50},    {"CODIGO_EMPRESA", "Empresa", 60},
        {"SEQUENCIAL_TITULO_PAGAR", "Chave", 70}, {"CODIGO_ESPECIE", "Espécie", 60},
        {"NUMERO_TITULO", "Número", 120},         {"DATA_EMISSAO", "Emissão", 85},
        {"DATA_VENCIMENTO", "Vencimento", 85},    {"VALOR", "Valor", 110}};
    auto grupo = [&](const char* nome, const QString& titulo, const char* nomeGrade, TDataSource* ds,
                     TQuery* q) {
        auto* g = Nomeado(new QGroupBox(titulo, TabSheet10), nome);
        auto* l = new QVBoxLayout(g);
        TDBGrid* grade = Grade(g, nomeGrade, ds);
        Colunas(grade, colunas);
        grade->setSelectionMode(QAbstractItemView::NoSelection); // the current title's row shows as it is
        // An empty result gives the row no style of its own. The tests on both datasets come first
        // because the grid can be painted while either is closed, and the row bound keeps cell()
        // within the loaded rows.
        grade->setItemDelegate(new TDelegateLinhaDestacada(grade, [this, q](int linha) {
            std::optional<TDelegateLinhaDestacada::Estilo> estilo;
            if (q->Active() && MainTable && MainTable->Active() && linha < q->rowCount()) {
                const TField& chave = q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
                // The keys are compared as doubles, which hold whole numbers exactly up to 2^53.
                if (q->cell(linha, chave.Index()).toDouble() == Chave())
                    estilo = TDelegateLinhaDestacada::Estilo{QColor(0, 0, 128), true};
            }
            return estilo;
        }));
        l->addWidget(grade);
        v->addWidget(g, 1);
        return grade;
    };
    grdConversaoOrigem =
        grupo("gbConversaoOrigem", tr("Origem"), "grdConversaoOrigem", DS_ConversaoOrigem, Q_ConversaoOrigem);
    grdConversaoDestino = grupo("gbConversaoDestino", tr("Destino"), "grdConversaoDestino",
                                DS_ConversaoDestino, Q_ConversaoDestino);
}

void TF_Titulo_Pagar_Detalhe::AbreConversao() {
    AbreParaTitulo(Q_ConversaoOrigem, "SEQUENCIAL_TITULO_PAGAR");
    AbreParaTitulo(Q_ConversaoDestino, "SEQUENCIAL_TITULO_PAGAR");
    // Origin rows alone do not show the tab. The test has to follow the opening of the destination
    // query, whose rows it looks at.
    MostraAba(TabSheet10, !Q_ConversaoDestino->IsEmpty());
}
