// The serial bar-code reader of the payment modality screen: its settings from the
// workstation's peripheral parameters, the set-up dialog, and where a read code goes.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Workstation.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"
#include "modality/LeitorCodBar.h"

// Opens, reconfigures and feeds the serial bar-code reader of the payment screen. The port is
// closed first, set from the peripheral row of the current company and workstation, and opened
// again; the set-up dialog follows the same close, configure, open order with the settings the
// user accepts. A packet that arrives is trimmed and put into one edit, chosen by the bank of the
// row, by whether the forma is "11" and, for bank 237, by the CNAB 240 layout.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar() {
    try {
        ComPortLeitor->Close();
        Q_ParametroPerifericos.Close();
        Q_ParametroPerifericos.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaAtual());
        Q_ParametroPerifericos.ParamByName(QStringLiteral("estacao")).SetAsString(NomeEstacao().toUpper());
        Q_ParametroPerifericos.Open();
        // With no row for this company and station the method ends quietly: the port stays closed
        // and no message is shown.
        if (Q_ParametroPerifericos.IsEmpty())
            return;
        TParametroLeitor p;
        p.porta = Q_ParametroPerifericos.FieldByName(QStringLiteral("PORTA_LEITOR")).AsString().trimmed();
        p.bitsSegundos = Q_ParametroPerifericos.FieldByName(QStringLiteral("BITS_SEGUNDOS_LEITOR")).Value();
        p.bitsDados = Q_ParametroPerifericos.FieldByName(QStringLiteral("BITS_DADOS_LEITOR")).Value();
        p.bitsParada = Q_ParametroPerifericos.FieldByName(QStringLiteral("BITS_PARADA_LEITOR")).Value();
        p.paridade = Q_ParametroPerifericos.FieldByName(QStringLiteral("PARIDADE_LEITOR")).AsString();
        p.controleFluxo =
            Q_ParametroPerifericos.FieldByName(QStringLiteral("CONTROLE_FLUXO_LEITOR")).AsString();
        ComPortLeitor->SetConfiguracao(AplicaParametroLeitor(p, ComPortLeitor->Configuracao()));
        ComPortLeitor->Open();
    } catch (const std::exception&) {
        MessageDlg(
            tr("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
               "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
            mtError);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick() {
    try {
        ComPortLeitor->Close();
        TF_ConfiguraLeitor dialogo(ComPortLeitor->Configuracao(), this);
        if (dialogo.exec() == QDialog::Accepted)
            ComPortLeitor->SetConfiguracao(dialogo.Configuracao());
        // This also runs after a cancelled dialog, because the port was closed before the dialog
        // opened; the reader then resumes with its former settings.
        if (!ComPortLeitor->Connected())
            ComPortLeitor->Open();
    } catch (const std::exception&) {
        // the LEDs show that the reader stayed closed
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString& texto) {
    const QString codigo = texto.trimmed();
    // The 0 matches no case of the switch, so without an open table the read ends in the message
    // that asks for the bank.
    const int banco = MainTable && MainTable->Active() ? BancoModalidade() : 0;
    const bool contas = ModalidadePagamento() == QLatin1String("11");
    const bool cnab240 = leiaute_pagfor.trimmed() == QLatin1String("CNAB 240");
    TDBEdit* destino = nullptr;
    auto cobranca = [this](int b, bool c240 = false) {
        // A tab that is not there gives a null edit, which leads to the same message as an
        // unlisted bank.
        TAbaBanco* a = Aba(b, c240);
        return a ? a->Cobranca.CodBar : nullptr;
    };
    auto contasTributos = [this](int b, bool c240 = false) {
        TAbaBanco* a = Aba(b, c240);
        return a ? a->ContasTributos.CodBarra : nullptr;
    };
    switch (banco) {
    case 1:
    case 341:
    case 356:
    case 399:
    case 409:
    case 745:
        destino = cobranca(banco);
        break;
    case 33:
    case 41:
    case 637:
    case 756:
        // Bank 33 with forma "11" fills the bar-code edit of the bills and taxes sheet; with "30"
        // it fills the collection edit.
        destino = contas ? contasTributos(banco) : cobranca(banco);
        break;
    case 237:
        // the edit of the tab that shows: the CNAB 240 tab has its own collection edit
        destino = cnab240 ? (contas ? contasTributos(237, true) : cobranca(237, true)) : cobranca(237, false);
        break;
    default:
        break;
    }
    if (!destino) {
        MessageDlg(tr("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"), mtError);
        return;
    }
    // as if typed: the value reaches the row when the edit is left, and the checks run then
    destino->DataLink().Edit();
    destino->setText(codigo);
    destino->DataLink().Modified();
}
