// Which controls of the payable detail screen may be edited: by the record's state and approval
// (the editability table), by the opening (AtivaDesativaControle), for forecasts, by the local
// company of the user, for the issue date and for the exchange closing.

#include "framework/dbcontrols/EstadoControles.h"
#include "host/Funcoes.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTabWidget>

using namespace kerva::payables::detalhe;

namespace {

// A null or non-numeric configuration value converts to 0, so the callers' comparisons with 1
// treat it as switched off. Errors raised while reading are not caught here and reach the caller.
int Configuracao(const char* coluna) {
    return LeConfiguracao(QString::fromLatin1(coluna)).toInt();
}

} // namespace

// The company field DBEdit20 and b_Empresa are left out because EmpresaPorReplicacao decides them
// separately.
QList<QWidget*> TF_Titulo_Pagar_Detalhe::ListaEdicao() const {
    return {RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3,
            DBEdit4,   b_indice, DBEdit7,   DBEdit2, b_Fornecedor};
}

// Collects the bound controls by asking each child for its data source at call time, so a new
// control of one of the six tested classes joins the list by being bound to the title's source. A
// control of another class needs its own branch here.
QList<QWidget*> TF_Titulo_Pagar_Detalhe::ControlesTitulo() const {
    QList<QWidget*> controles;
    TDataSource* ds = FonteTitulo(const_cast<TF_Titulo_Pagar_Detalhe*>(this));
    for (QWidget* w : findChildren<QWidget*>()) {
        TDataSource* fonte = nullptr;
        if (auto* c = qobject_cast<TDBEdit*>(w))
            fonte = c->DataSource();
        else if (auto* c = qobject_cast<TDBDateEdit*>(w))
            fonte = c->DataSource();
        else if (auto* c = qobject_cast<TDBNumEdit*>(w))
            fonte = c->DataSource();
        else if (auto* c = qobject_cast<TDBMemo*>(w))
            fonte = c->DataSource();
        else if (auto* c = qobject_cast<TDBComboBox*>(w))
            fonte = c->DataSource();
        else if (auto* c = qobject_cast<TDBRadioGroup*>(w))
            fonte = c->DataSource();
        // Controls without a source, or bound to another one such as a detail query, stay out of
        // the list.
        if (fonte && fonte == ds)
            controles << w;
    }
    // Tool buttons carry no data source, so the search above cannot find them and they are named
    // by hand.
    for (QToolButton* b : {B_Local, b_Empresa, B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice,
                           b_Banco, btnFavorecido})
        controles << b;
    return controles;
}

void TF_Titulo_Pagar_Detalhe::Habilita(const QList<QWidget*>& controles, bool habilitar) {
    for (QWidget* w : controles)
        w->setEnabled(habilitar);
}

// Changes only the Base role on a copy of the control's palette, leaving its other colours as they
// were. It does not enable or disable anything, so callers pair it with Habilita or setEnabled.
void TF_Titulo_Pagar_Detalhe::Cor(QWidget* controle, bool janela) {
    QPalette p = controle->palette();
    p.setColor(QPalette::Base, janela ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button));
    controle->setPalette(p);
}

void TF_Titulo_Pagar_Detalhe::LiberaListas() {
    for (TDBGrid* g : findChildren<TDBGrid*>())
        g->setEnabled(true);
}

// Company editing is locked only when utiliza_replicacao_dados is exactly 1. Enabled and read-only
// are set together as opposites, so a call here also undoes a lock left by AtivaDesativaControle.
void TF_Titulo_Pagar_Detalhe::EmpresaPorReplicacao() {
    const bool editavel = Configuracao("utiliza_replicacao_dados") != 1;
    DBEdit20->setEnabled(editavel);
    DBEdit20->SetReadOnly(!editavel);
    b_Empresa->setEnabled(editavel);
}

void TF_Titulo_Pagar_Detalhe::AjustaCaptionEmissaoENota() {
    const QString origem = Origem();
    const bool mostra =
        origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    lblEmissao->setVisible(mostra);
    MostraAba(TabSheet8, mostra);
}

// The contract controls need origin T and a CONTRATO_CAMBIO of 0: a title of origin T with
// CONTRATO_CAMBIO 5 hides them but still shows the issue label and TabSheet8.
void TF_Titulo_Pagar_Detalhe::AplicaOrigem() {
    AjustaCaptionEmissaoENota();
    const QString origem = Origem();
    const bool contrato = origem == QLatin1String("T") && Campo("CONTRATO_CAMBIO").AsInteger() == 0;
    for (QWidget* w : QList<QWidget*>{lblContrato, DBEdit18, B_Contrato})
        w->setVisible(contrato);
    for (QWidget* w : QList<QWidget*>{lblMatricula, dbdtDocumento, b_Matricula})
        w->setVisible(origem == QLatin1String("C"));
}

// Stores the user's right in altera_distribuicao as well as applying it to the buttons, because
// AtivaDesativaControle later reads that flag without querying again.
void TF_Titulo_Pagar_Detalhe::DistribuicaoPorUsuario() {
    TQuery f;
    f.SQL.SetText(QStringLiteral(
        "SELECT ALTERAR_DISTRIBUICAO FROM KERVA_RH.FUNCIONARIO WHERE USERNAME = kerva.usuario()"));
    f.Open();
    // With no employee row for the user, both the flag and the buttons keep their previous state.
    if (f.IsEmpty())
        return;
    altera_distribuicao = f.FieldByName(QStringLiteral("ALTERAR_DISTRIBUICAO")).AsInteger() != 0;
    Habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
}

void TF_Titulo_Pagar_Detalhe::EditabilidadePorEstado() {
    const TDataSetState estado = Titulo().State();
    // A title being inserted leaves here, so its controls are not touched by the approval rules.
    if (estado != dsEdit && estado != dsBrowse)
        return;
    if (Configuracao("APROVACAO_PAGAMENTO") != 1)
        return;
    const QString situacao = Campo("SITUACAO_APROVACAO").AsString();
    // Every value other than A and V, an empty one included, follows the unapproved path below.
    const bool aprovado = situacao == QLatin1String("A") || situacao == QLatin1String("V");
    if (!aprovado) {
        Habilita(ListaEdicao(), true);
        Habilita({AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4}, true);
        Cor(DBComboBox1, true);
        AjustaCaptionEmissaoENota();
        EmpresaPorReplicacao();
        return;
    }
    // An approved title that is not a forecast is locked except for DBEdit1 and the two memos.
    // TabSheet8 is shown here whatever the origin, so this overrides the M, T, A rule of
    // AjustaCaptionEmissaoENota.
    if (Origem() != QLatin1String("P")) {
        Habilita({DBEdit13, B_Local, RG_Origem, DBEdit15, B_Especie, DBDateEdit1, DBDateEdit2, DBDateEdit3,
                  DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor, AdrockDBCalcEdit4, DBComboBox1,
                  DBDateEdit4},
                 false);
        Cor(DBComboBox1, false);
        DBEdit1->setEnabled(true);
        EstadoEdicao(edmObservacao, true);
        EstadoEdicao(edmObservacaoPagEletronico, true);
        MostraAba(TabSheet8, true);
    } else {
        // An approved forecast keeps most of ListaEdicao open, but DBEdit2 and b_Fornecedor are
        // not in this list and stay as they were.
        Habilita(
            {RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7},
            true);
        MostraAba(TabSheet8, false);
    }
    EmpresaPorReplicacao();
    DistribuicaoPorUsuario();
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    // Does nothing when aprovacao is set or AtivaOuDesativa is not 0, so in those cases the states
    // set earlier remain.
    if (aprovacao || AtivaOuDesativa != 0)
        return;
    Habilita({DBEdit13, B_Local}, false);
    RG_Origem->SetReadOnly(true);
    b_parcela->setEnabled(true);
    Habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
    for (QAction* a : {Novo1, Adiciona1, Modifica1, Exclui1})
        a->setEnabled(false);
    B_Novo->setEnabled(false);
    Habilita({DBEdit4, b_indice, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10,
              b_Banco, DBEdit11, DBEdit14, dbEdtTaxaBoleto},
             false);

    const QList<QWidget*> titulo{DBEdit15,    B_Especie,   DBEdit2, b_Fornecedor,
                                 DBDateEdit2, DBDateEdit3, DBEdit7, AdrockDBCalcEdit4,
                                 DBComboBox1, DBDateEdit4, DBEdit1, b_Matricula};
    // Without a main payable screen the test fails and the title is locked, the same as when
    // AlteraTituloPagar returns 0.
    if (F_Titulo_Pagar && F_Titulo_Pagar->AlteraTituloPagar() != 0) {
        EmpresaPorReplicacao();
        Habilita(titulo, true);
        Cor(DBComboBox1, true);
        EstadoEdicao(edmObservacao, true);
        EstadoEdicao(edmObservacaoPagEletronico, false);
    } else {
        // a title its company may not change keeps its company too
        DBEdit20->setEnabled(false);
        DBEdit20->SetReadOnly(true);
        b_Empresa->setEnabled(false);
        Habilita(titulo, false);
        DBDateEdit1->setEnabled(false);
        Cor(DBComboBox1, false);
        EstadoEdicao(edmObservacao, false);
        EstadoEdicao(edmObservacaoPagEletronico, false);
    }
}

void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    // Works only on a forecast already in edit state; a title in browse or insert is left alone.
    if (Titulo().State() != dsEdit || Origem() != QLatin1String("P"))
        return;
    const QString situacao = Campo("SITUACAO_APROVACAO").AsString();
    // Narrower than the approved test of EditabilidadePorEstado: V passes here, but A does not.
    if (situacao != QLatin1String("N") && situacao != QLatin1String("V"))
        return;
    for (QWidget* w : QList<QWidget*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15, B_Especie}) {
        w->setEnabled(true);
        Cor(w, true);
    }
    Habilita({edmObservacao, edmObservacaoPagEletronico, b_adiciona, b_modifica, b_exclui, RG_Origem}, true);
    const QList<QAbstractButton*> itens = RG_Origem->Buttons();
    const int outras = IndiceOrigem(QChar('D'));
    // Of the first seven origins only the D option can be picked, so a forecast can only be turned
    // into that one. Options past index 6 keep their state, and the size check covers a shorter
    // group.
    for (int i = 0; i <= 6 && i < itens.size(); ++i)
        itens[i]->setEnabled(i == outras);
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    // QList::value returns a null pointer for an index out of range, so an origin missing from the
    // group is skipped. This disables the same option that habilita_origem_previsao enables, so
    // whichever runs last wins.
    if (QAbstractButton* b = RG_Origem->Buttons().value(IndiceOrigem(QChar('D'))))
        b->setEnabled(false);
}

void TF_Titulo_Pagar_Detalhe::AplicaLocalCobrancaUsuario() {
    if (Origem() != QLatin1String("M"))
        return;
    TQuery q;
    q.SQL.SetText(QStringLiteral("SELECT P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL\n"
                                 "  FROM KERVA_FIN.PARAMETRO_LOCAL_COBRANCA P\n"
                                 "  JOIN KERVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL\n"
                                 " WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC) AND "
                                 "UPPER(P.USUARIO) = UPPER(kerva.usuario())"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Campo("CODIGO_EMPRESA").AsFloat());
    q.Open();
    const bool temLocal = !q.IsEmpty();
    // The user's local company fills only a new title or one whose local company is 0. With 7
    // configured, a browsed title holding 12 keeps 12, while one holding 0 is put into edit and
    // receives 7.
    if (temLocal && (Titulo().State() == dsInsert || Campo("CODIGO_EMPRESA_LOCAL").AsFloat() == 0)) {
        if (!Editando())
            Titulo().Edit();
        Campo("CODIGO_EMPRESA_LOCAL").SetValue(q.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
        Campo("RAZAO_SOCIAL_LOCAL").SetValue(q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    }
    // The lock depends only on the user having a configured company, even when the title kept a
    // different one.
    Habilita({DBEdit13, B_Local}, !temLocal);
    Cor(DBEdit13, !temLocal);
}

void TF_Titulo_Pagar_Detalhe::AtualizaDataEmissao() {
    DBDateEdit1->setEnabled(F_Titulo_Pagar && F_Titulo_Pagar->habilitarDataEmissao());
}

// Shows the exchange closing panel only when the title's index differs from the national currency.
// With MOEDA_NACIONAL 1, index 2 shows it and index 1 hides it.
void TF_Titulo_Pagar_Detalhe::AjustaFechamentoCambio() {
    bool visivel = false;
    try {
        const QVariant nacional = LeConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
        visivel = !nacional.isNull() && Campo("CODIGO_INDICE").AsFloat() != nacional.toDouble();
    } catch (const std::exception&) {
        visivel = false; // the panel stays hidden when the configuration cannot be read
    }
    pnlFechamentoCambio->setVisible(visivel);
    if (visivel)
        return;
    // Hiding the panel also resets its two fields, so the title must be in edit state first;
    // calling this on a browsed title therefore opens it for editing.
    if (!Editando())
        Titulo().Edit();
    Campo("DATA_FECHAMENTO_CAMBIO").Clear();
    Campo("VALOR_FECHAMENTO_CAMBIO").SetAsFloat(0);
}
