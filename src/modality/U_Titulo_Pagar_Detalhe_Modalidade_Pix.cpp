// PIX keys on the payment modality screen: key kinds, what may be typed into a key, the checks
// on leaving it, the PIX controls by forma, and the Banrisul clearing chamber. The rules are the
// pure units of util/ChavePix.h.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/core/Exceptions.h"
#include "framework/dbcontrols/EstadoControles.h"
#include "framework/widgets/DialogService.h"
#include "util/ChavePix.h"

#include <QFrame>
#include <QTextCursor>
#include <QToolButton>

using namespace kerva;

namespace {

const QString tituloOpcao = QStringLiteral(".:: Opção Não Disponível ::.");
const QString transferenciaPix = QStringLiteral("\"Transferências via PIX\"");

// No value comes back when the tab has no key-kind control, so callers can ask without testing for
// it first.
std::optional<TTipoChavePixInfo> tipoEscolhido(const TFolhaPix& pix) {
    return pix.TipoChave ? TipoChavePixDoIndice(pix.TipoChave->ItemIndex()) : std::nullopt;
}

// 0 stands for "no limit" and also for "no kind chosen"; callers must test for a value above 0
// before they cut or block.
int tamanhoMaximo(const TFolhaPix& pix) {
    const auto tipo = tipoEscolhido(pix);
    return tipo ? tipo->tamanhoMaximo : 0;
}

// A tab may lack some of the PIX controls, so a null widget is skipped.
void habilita(QWidget* w, bool sim) {
    if (w)
        w->setEnabled(sim);
}

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::CliqueTipoChavePix(TAbaBanco& aba) {
    TFolhaPix& pix = aba.Pix;
    // the key never holds more than its kind allows
    if (const int maximo = tamanhoMaximo(pix);
        maximo > 0 && pix.Chave->toPlainText().size() > maximo && aba.Banco != 341)
        pix.Chave->setPlainText(pix.Chave->toPlainText().left(maximo));
    // This bank drops the key altogether when the kind changes, in the edit and in the row, where
    // the other banks keep what fits.
    if (aba.Banco == 341) {
        pix.Chave->clear();
        if (EmEdicao())
            Campo(QStringLiteral("CHAVE_PIX")).Clear();
    }
    // For Banrisul the kind also decides whether the account edits are open.
    if (aba.Banco == 41)
        AplicaTipoChaveBanrisul();
}

// Returns true when the key press must be swallowed and false when the edit may handle it. Without
// a chosen kind nothing is filtered.
bool TF_Titulo_Pagar_Detalhe_Modalidade::TeclaChavePix(TAbaBanco& aba, QChar tecla) {
    TFolhaPix& pix = aba.Pix;
    if (pix.Chave->isReadOnly())
        return false;
    const auto tipo = tipoEscolhido(pix);
    if (!tipo)
        return false;
    if (!TeclaAceitaChavePix(tipo->tipo, tecla))
        return true;
    // Backspace must pass before the length test, or a full key could not be shortened.
    if (tecla == QChar('\b'))
        return false;
    const QString antes = pix.Chave->toPlainText();
    const QString depois = TextoAntesDaTeclaPix(tipo->tipo, antes);
    if (depois != antes) {
        pix.Chave->setPlainText(depois);
        // setPlainText puts the cursor at the start, so it is moved back for the pending character
        // to land at the end.
        pix.Chave->moveCursor(QTextCursor::End);
    }
    const QTextCursor cursor = pix.Chave->textCursor();
    // Selected text is about to be replaced and does not count. With a limit of 14, a full key
    // with 3 characters selected counts as 11 and accepts the character; with no selection it is
    // refused.
    return tipo->tamanhoMaximo > 0 &&
           pix.Chave->toPlainText().size() - cursor.selectedText().size() >= tipo->tamanhoMaximo;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaChavePix(TAbaBanco& aba) {
    if (!MainTable || !MainTable->Active())
        return;
    TFolhaPix& pix = aba.Pix;
    const QString texto = pix.Chave->toPlainText();
    // The upper-case form is kept only when no kind is chosen; otherwise the checked text replaces
    // it.
    QString guardado = texto.toUpper();
    if (const auto tipo = tipoEscolhido(pix)) {
        const TSaidaChavePix r = VerificaSaidaChavePix(tipo->tipo, texto);
        if (!r.aceita) {
            MessageDlg(r.mensagem, mtError);
            Abort();
        }
        guardado = r.texto;
    }
    if (guardado != texto) {
        pix.Chave->setPlainText(guardado);
        if (EmEdicao())
            Campo(QStringLiteral("CHAVE_PIX")).SetAsString(guardado);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ValidaChavePix(TAbaBanco& aba) {
    // The kind comes from the row here, not from the control as in SaidaChavePix, so the check
    // also works for a tab without PIX controls.
    const auto tipo = TipoChavePixDoValor(Campo(QStringLiteral("TIPO_CHAVE")).AsString().trimmed());
    const QString chave =
        aba.Pix.Chave ? aba.Pix.Chave->toPlainText() : Campo(QStringLiteral("CHAVE_PIX")).AsString();
    if (!tipo)
        return;
    const TSaidaChavePix r = VerificaSaidaChavePix(tipo->tipo, chave);
    if (!r.aceita) {
        MessageDlg(r.mensagem, mtError);
        if (aba.Pix.Chave && aba.Pix.Chave->isVisible())
            aba.Pix.Chave->setFocus();
        Abort();
    }
    // The comparison is with the column, so a key still waiting in the edit reaches the row too.
    if (EmEdicao() && r.texto != Campo(QStringLiteral("CHAVE_PIX")).AsString()) {
        Campo(QStringLiteral("CHAVE_PIX")).SetAsString(r.texto);
        if (aba.Pix.Chave)
            aba.Pix.Chave->setPlainText(r.texto);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::HabilitaPix(TAbaBanco& aba, const QString& forma) {
    TFolhaPix& pix = aba.Pix;
    if (!pix.Folha)
        return;
    if (aba.Banco == 41) {
        const bool ativo = forma == QLatin1String("45");
        habilita(pix.Folha, ativo);
        habilita(pix.TipoChave, ativo);
        habilita(pix.TipoConta, ativo);
        EstadoEdicao(pix.Chave, ativo);
        if (ativo && aba.Credito.Compensacao) {
            aba.Credito.Compensacao->setEnabled(false);
            if (EmEdicao())
                Campo(QStringLiteral("CODIGO_COMPENSACAO")).SetAsString(QStringLiteral("009"));
        }
        // Must follow the enabling above, because it reads whether the kind control is enabled.
        AplicaTipoChaveBanrisul();
        return;
    }
    const bool chave = forma == QLatin1String("45");
    const bool qrcode = forma == QLatin1String("47");
    if (!chave && !qrcode)
        return;
    habilita(pix.TipoChave, chave);
    habilita(pix.Chave, chave);
    habilita(pix.QRCode, qrcode);
    // the purpose the bank's PIX payments take
    if (pix.Finalidade && EmEdicao()) {
        // Bank 341 takes the third purpose and the others the first; a shorter list leaves the
        // column alone.
        const int item = aba.Banco == 341 ? 2 : 0;
        if (item < pix.Finalidade->Values().size())
            Campo(QStringLiteral("FINALIDADE_DOC")).SetAsString(pix.Finalidade->Values().at(item));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaTipoChaveBanrisul() {
    TAbaBanco* aba = Aba(41);
    if (!aba || !aba->Pix.TipoChave)
        return;
    // Kinds 0 to 3 lock the account edits, as does having no kind chosen (-1). They open from the
    // fifth item on, or when the kind control is disabled.
    const bool contaLivre = !aba->Pix.TipoChave->isEnabled() || aba->Pix.TipoChave->ItemIndex() > 3;
    for (TDBEdit* e : {aba->Credito.Banco, aba->Credito.Agencia, aba->Credito.DigitoAgencia,
                       aba->Credito.Conta, aba->Credito.DigitoConta})
        EstadoEdicao(e, contaLivre);
    habilita(aba->Credito.PesquisaBanco, contaLivre);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CliqueCompensacaoBanrisul(TAbaBanco& aba) {
    TDBRadioGroup* camara = aba.Credito.Compensacao;
    if (!camara)
        return;
    const bool pix = camara->ItemIndex() == 2;
    // While the group is locked, the PIX controls keep the state HabilitaPix gave them.
    if (camara->isEnabled() && aba.Pix.Folha) {
        habilita(aba.Pix.Folha, pix);
        habilita(aba.Pix.TipoChave, pix);
        habilita(aba.Pix.TipoConta, pix);
        habilita(aba.Pix.Chave, pix);
    }
    const bool forma45 = ModalidadePagamento() == QLatin1String("45");
    if (!forma45 && EmEdicao()) {
        Campo(QStringLiteral("CHAVE_PIX")).Clear();
        Campo(QStringLiteral("TIPO_CHAVE")).Clear();
    }
    if (pix && !forma45) {
        MessageDlg(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = ") +
                       transferenciaPix,
                   mtInformation, mbOK, tituloOpcao);
        Abort();
    }
}
