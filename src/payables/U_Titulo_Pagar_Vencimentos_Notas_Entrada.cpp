/*
 * Lists in a grid the payable titles tied to one entry note. The constructor wires query, data
 * source and grid together; FormShow then binds the note's key and opens the query. The key must
 * be in pb_Sequencial_Nota_Entrada before the form is shown, because a later change reaches the
 * list only at the next showing.
 */
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

using namespace kerva::payables::detalhe;

namespace {

// A title gets in by one of two routes: it carries the note itself and no VENCIMENTOS_NOTA row
// names it, or a row of this note names it. The NOT EXISTS looks at rows of every note, so a title
// that carries this note but is named only by another note's row is left out here. EXISTS instead
// of a join keeps a title on one line even when several rows name it, and the LEFT JOIN keeps
// titles that have no ESPECIE_TITULO row.
const char* const SqlVencimentos =
    R"SQL(SELECT CAST(CASE T.ORIGEM WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos'
                   WHEN 'A' THEN 'Adiantamentos' WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões'
                   WHEN 'C' THEN 'Acadêmico' WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento'
                   ELSE '' END AS VARCHAR(30)) AS ORIGEM,
       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO, T.DATA_EMISSAO,
       T.DATA_VENCIMENTO, T.VALOR,
       KERVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, KERVA.SYSDATE()) AS VALOR_ABERTO,
       KERVA_FIN.PKG_TITULO_PAGAR__VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) AS VALOR_LIQUIDADO
  FROM KERVA_FIN.TITULO_PAGAR T
  LEFT JOIN KERVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE (T.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS INTEGER)
        AND NOT EXISTS (SELECT 1 FROM KERVA_MAT.VENCIMENTOS_NOTA V
                         WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))
    OR EXISTS (SELECT 1 FROM KERVA_MAT.VENCIMENTOS_NOTA V
                WHERE V.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS INTEGER)
                  AND V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
 ORDER BY T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR)SQL";

} // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    setWindowTitle(tr("Vencimentos da Nota de Entrada"));
    SingleBorder = false;
    Q_VencimentosNotaEntrada = Consulta(this, "Q_VencimentosNotaEntrada", QString::fromUtf8(SqlVencimentos));
    // Set as a handler so that the formats are applied after each opening; the names must match
    // the column aliases of SqlVencimentos.
    Q_VencimentosNotaEntrada->AfterOpen = [](TQuery& q) {
        for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            q.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_VencimentosNotaEntrada = Fonte(this, "DS_VencimentosNotaEntrada", Q_VencimentosNotaEntrada);
    grdVencimentos = Grade(this, "grdVencimentos", DS_VencimentosNotaEntrada);
    const ColunaGrade colunas[] = {{"ORIGEM", "Origem", 120},
                                   {"SEQUENCIAL_TITULO_PAGAR", "Chave", 65},
                                   {"CODIGO_ESPECIE", "Espécie", 55},
                                   {"NUMERO_TITULO", "Número Título", 110},
                                   {"DATA_EMISSAO", "Emissão", 80},
                                   {"DATA_VENCIMENTO", "Vencimento", 80},
                                   {"VALOR", "Valor", 95},
                                   {"VALOR_ABERTO", "Aberto", 95},
                                   {"VALOR_LIQUIDADO", "Liquidado", 95}};
    Colunas(grdVencimentos, colunas);
    FormLayout->addWidget(grdVencimentos, 1);
    resize(860, 320);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow() {
    TF_Single_Form5::FormShow();
    // The query is closed before its parameter changes, so that Open runs it again for the current
    // note instead of keeping earlier rows.
    Q_VencimentosNotaEntrada->Close();
    Q_VencimentosNotaEntrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetAsInteger(pb_Sequencial_Nota_Entrada);
    Q_VencimentosNotaEntrada->Open();
}
