/*
 * Lists the attachments of an entry note together with those of the titles that pay it, and opens
 * the one that is clicked. AbreAnexos binds the note's key and opens a single union query, which
 * the grid shows through its data source; a click in the file name column leads to
 * AbreArquivoAtual. Each row carries TIPO and ID_ANEXO, which together say where the stored file
 * belongs and under which key. AbreAnexos has to come first, since AbreArquivoAtual returns an
 * empty string while the query is closed or has no rows.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "payables/AnexoArquivo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QToolButton>

using namespace kerva::payables::detalhe;

namespace {

// the titles that pay the note: of the note without split rows (and not through a livestock
// settlement), named by its split rows, or paying a livestock settlement that includes it
const char* const SqlAnexosNota =
    R"SQL(SELECT CAST('N' AS VARCHAR(1)) AS TIPO, CAST('Nota Entrada' AS VARCHAR(60)) AS ORIGEM,
       A.DESCRICAO, A.NOME_ARQUIVO, A.ID_NOTA_ENTRADA_ANEXOS, A.SEQUENCIAL_NOTA_ENTRADA,
       A.ID_NOTA_ENTRADA_ANEXOS AS ID_ANEXO
  FROM KERVA_MAT.NOTA_ENTRADA_ANEXOS A
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = CAST(:NOTA AS NUMERIC)
UNION ALL
SELECT CAST('T' AS VARCHAR(1)), CAST('Título - ' || T.NUMERO_TITULO AS VARCHAR(60)),
       TA.DESCRICAO, TA.NOME_ARQUIVO, CAST(NULL AS NUMERIC), CAST(:NOTA AS NUMERIC),
       TA.ID_TITULO_PAGAR_ANEXOS
  FROM KERVA_FIN.TITULO_PAGAR T
  JOIN KERVA_FIN.TITULO_PAGAR_ANEXOS TA ON TA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE (T.SEQUENCIAL_NOTA_ENTRADA = CAST(:NOTA AS NUMERIC)
        AND NOT EXISTS (SELECT 1 FROM KERVA_MAT.VENCIMENTOS_NOTA V
                         WHERE V.SEQUENCIAL_NOTA_ENTRADA = CAST(:NOTA AS NUMERIC))
        AND NOT EXISTS (SELECT 1 FROM KERVA_PEC.ACERTO_FORMA_PAGAMENTO F
                         WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))
    OR EXISTS (SELECT 1 FROM KERVA_MAT.VENCIMENTOS_NOTA V
                WHERE V.SEQUENCIAL_NOTA_ENTRADA = CAST(:NOTA AS NUMERIC)
                  AND V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
    OR EXISTS (SELECT 1 FROM KERVA_PEC.ACERTO_FORMA_PAGAMENTO F
                 JOIN KERVA_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = F.ID_ACERTO
                WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = CAST(:NOTA AS NUMERIC)
                  AND F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
 ORDER BY 1, 2, 7)SQL";

} // namespace

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent)
    : TF_Single_Form(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    setWindowTitle(tr("Titulo Pagar Detalhe Anexos Nota Entrada"));
    SingleBorder = false;
    B_Sair->setToolTip(tr("Sair da Tela"));
    // The query is only prepared here; it has no note to list until AbreAnexos binds NOTA.
    Q_NotaEntradaAnexos = Consulta(this, "Q_NotaEntradaAnexos", QString::fromUtf8(SqlAnexosNota));
    DS_NotaEntradaAnexos = Fonte(this, "DS_NotaEntradaAnexos", Q_NotaEntradaAnexos);
    grdAnexos = Grade(this, "grdAnexos", DS_NotaEntradaAnexos);
    const ColunaGrade colunas[] = {
        {"ORIGEM", "Origem", 160}, {"DESCRICAO", "Descrição", 330}, {"NOME_ARQUIVO", "Arquivo", 220}};
    Colunas(grdAnexos, colunas);
    grdAnexos->OnCellClick = [this](TColumn& coluna) {
        // Only the NOME_ARQUIVO column reacts; clicks on the origin or the description just select
        // the row.
        if (coluna.FieldName.compare(QLatin1String("NOME_ARQUIVO"), Qt::CaseInsensitive) == 0)
            Executa([this] { AbreArquivoAtual(); });
    };
    FormLayout->addWidget(grdAnexos, 1);
    resize(760, 320);
}

bool TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreAnexos(double notaEntrada) {
    // Closing first lets the same form be pointed at another note: the new NOTA takes effect when
    // the query is opened again.
    Q_NotaEntradaAnexos->Close();
    Q_NotaEntradaAnexos->ParamByName(QStringLiteral("NOTA")).SetAsFloat(notaEntrada);
    Q_NotaEntradaAnexos->Open();
    // A note without attachments is a normal result and gives false, so the caller can decide not
    // to show an empty list.
    return !Q_NotaEntradaAnexos->IsEmpty();
}

QString TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreArquivoAtual() {
    if (!Q_NotaEntradaAnexos->Active() || Q_NotaEntradaAnexos->IsEmpty())
        return {};
    // Keys of the two attachment tables can coincide, so ID_ANEXO means nothing without TIPO: key
    // 15 with N is a note attachment, key 15 with T a title attachment.
    const bool nota =
        Q_NotaEntradaAnexos->FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N");
    return kerva::payables::AbreAnexoArmazenado(
        nota ? kerva::payables::OrigemAnexo::NotaEntrada : kerva::payables::OrigemAnexo::Titulo,
        Q_NotaEntradaAnexos->FieldByName(QStringLiteral("ID_ANEXO")).AsFloat());
}
