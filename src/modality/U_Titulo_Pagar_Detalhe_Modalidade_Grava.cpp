// Saving a payment instruction: the Banrisul PIX refusals and the key check of "&Grava" come
// before the detail form's save (post, apply and commit in one transaction).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/core/Exceptions.h"
#include "framework/widgets/DialogService.h"

#include <QTabWidget>

namespace {
const QString tituloOpcao = QStringLiteral(".:: Opção Não Disponível ::.");
const QString transferenciaPix = QStringLiteral("\"Transferências via PIX\"");
} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    if (MainTable && MainTable->Active() && BancoModalidade() == 41)
        if (TAbaBanco* aba = Aba(41)) {
            const QString forma = ModalidadePagamento();
            const bool forma45 = forma == QLatin1String("45");
            if (aba->Credito.Compensacao && aba->Credito.Compensacao->ItemIndex() == 2 && !forma45) {
                MessageDlg(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = ") +
                               transferenciaPix,
                           mtInformation, mbOK, tituloOpcao);
                Abort();
            }
            if (forma45) {
                auto obrigatorio = [](const QString& campo) {
                    MessageDlg(QStringLiteral("Atenção: para Forma de Lançamento = ") + transferenciaPix +
                                   QStringLiteral(" é obrigatório o campo ") + campo +
                                   QStringLiteral(" prenchido! Por favor verifique"),
                               mtInformation, mbOK, tituloOpcao);
                    Abort();
                };
                const int tipo = aba->Pix.TipoChave ? aba->Pix.TipoChave->ItemIndex() : -1;
                if (tipo < 0)
                    obrigatorio(QStringLiteral("\"Tipo PIX\""));
                if (tipo < 4 && aba->Pix.Chave->toPlainText().trimmed().isEmpty())
                    obrigatorio(QStringLiteral("\"CHAVE PIX\""));
            }
        }
    // the code as it stands in the edit, again: it may have changed without leaving the edit
    if (MainTable && MainTable->Active())
        if (TAbaBanco* aba = AbaAtual(); aba && aba->Cobranca.CodBar && aba->Folhas &&
                                         aba->Folhas->currentWidget() == aba->Cobranca.Folha &&
                                         aba->ValidaCodBarCobranca(ModalidadePagamento()))
            ConfereBoletoDda(*aba);
    TF_DetailGrid2::Grava();
    // saved: the difference is recorded, and the next row's code is asked about afresh
    m_divergenciaDda.reset();
    m_codigoConferidoDda.clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick() {
    if (MainTable && MainTable->Active() && ModalidadePagamento() == QLatin1String("45"))
        if (TAbaBanco* aba = AbaAtual())
            ValidaChavePix(*aba);
    TF_DetailGrid2::B_GravaClick();
}
