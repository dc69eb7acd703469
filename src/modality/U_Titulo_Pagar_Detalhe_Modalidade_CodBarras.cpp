// Bar codes and typable lines of the payment modality screen: the collection-boleto edits, the
// split of a code by the bank's boleto layout, the boleto field grid, and the bills-and-taxes
// bar code and blocks. The checks and conversions themselves are the pure units of
// util/CodBarras.h; here they meet the row and the controls.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"
#include "modality/CamposBoleto.h"
#include "util/CodBarras.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

using namespace kerva;

namespace {

// Shows a refused code's message (warning or error icon) and ends the handler.
[[noreturn]] void recusa(const TCodBarFalha& falha) {
    // The failure carries its own severity, so one helper serves every refused code. Abort does
    // not return, which lets callers use the successful result right after the call to recusa
    // without a return of their own.
    MessageDlg(falha.mensagem, falha.aviso ? mtWarning : mtError);
    Abort();
}

// Focus on a control once the handler that refuses has put the focus back where it was.
void focaDepois(QWidget* w) {
    // A null control is ignored. The zero timer fires only when control is back in the event loop,
    // after the Abort that follows in the callers; w is also the timer's context, so nothing runs
    // if the control is destroyed first.
    if (w)
        QTimer::singleShot(0, w, [w] { w->setFocus(); });
}

// The focus is on its way to the boleto-bank edit: the user does what the message asks.
bool indoParaBancoBoleto(const TFolhaCobranca& c) {
    // Without this test, a user who moves to the bank edit to fill it in would be stopped by the
    // very message that asks for it.
    return c.BancoBoleto && QApplication::focusWidget() == c.BancoBoleto;
}

QString aviso_bancoBoleto() {
    return QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!");
}

} // namespace

// ---------------------------------------------------------------- the boleto layout

int TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(int banco) {
    // Returns the type marked as the bank's standard, or 0 when there is none; SaidaBancoBoleto
    // takes only a result above 0 as a type to store.
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT ID_TIPO_CODBAR FROM KERVA_FIN.TIPO_CODBAR"));
    q.SQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :codigo_banco AND CODIGO_BARRA_PADRAO = 1"));
    q.ParamByName(QStringLiteral("codigo_banco")).SetAsInteger(banco);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

// Rebuilds the grid from the type in the row and the layout chosen on the current tab, then fills
// each line with the value the row holds now. It only reads the row; SetaValorCampoBoleto carries
// values the other way.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaCamposBoleto() {
    TAbaBanco* aba = AbaAtual();
    if (!aba || !aba->Cobranca.Layout || !MainTable || !MainTable->Active())
        return;
    const TField& tipo = Campo(QStringLiteral("ID_TIPO_CODBAR"));
    // With no type there is no layout to show, and closing the grid keeps the lines of an earlier
    // type from staying on screen.
    if (tipo.IsNull()) {
        Q_Grid->Fecha();
        return;
    }
    TQuery q;
    // A field may be put together from several pieces of the code. Grouping shows it once, at its
    // earliest place: pieces with ORDEM 2 and 5 give one line at 2. The sort is by that minimum,
    // then by field name.
    q.SQL.Add(QStringLiteral("SELECT DESCRICAO, NOME_CAMPO, MIN(ORDEM) ORDEM"));
    q.SQL.Add(QStringLiteral("  FROM KERVA_FIN.V_CONFIG_BOLETO"));
    q.SQL.Add(QStringLiteral(" WHERE COALESCE(ID_TIPO_CODBAR, 0) = :id_tipo_codbar AND TIPO = :tipo"));
    q.SQL.Add(QStringLiteral(" GROUP BY DESCRICAO, NOME_CAMPO"));
    q.SQL.Add(QStringLiteral(" ORDER BY 3, 2"));
    q.ParamByName(QStringLiteral("id_tipo_codbar")).SetAsFloat(tipo.AsFloat());
    // With nothing selected ItemIndex is below zero and is raised to 0, the bar code layout; 1 is
    // the typable line. SetarCodBarraBoleto uses the same rule, so the grid and the split read the
    // same configuration.
    q.ParamByName(QStringLiteral("tipo")).SetAsInteger(std::max(0, aba->Cobranca.Layout->ItemIndex()));
    q.Open();
    // The old lines go only after the query has opened, so a failing query leaves the grid as it
    // was. A layout without rows leaves it closed.
    Q_Grid->Fecha();
    if (q.IsEmpty())
        return;
    QList<TCampoBoleto> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        TCampoBoleto l;
        l.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        l.nomeCampo = q.FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed();
        // A configured name that the row does not have, or a null field, gives a line with a blank
        // value instead of an error. Numbers show at most two decimals and no padding, so 12.00
        // appears as 12.
        if (TField* f = MainTable->FindField(l.nomeCampo); f && !f->IsNull())
            l.valor = data::isNumeric(f->DataType()) ? FormatFloat(QStringLiteral("0.##"), f->AsFloat())
                                                     : f->AsString();
        linhas.append(l);
    }
    Q_Grid->Abre(linhas);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    if (!EmEdicao() || !Q_Grid->Active() || Q_Grid->IsEmpty())
        return;
    auto copia = [this](const TCampoBoleto& l) {
        if (l.nomeCampo.isEmpty())
            return;
        TField& f = Campo(l.nomeCampo);
        // A blank value becomes null in the row, so an emptied line does not store an empty text
        // or reach a numeric field as text to convert.
        if (l.valor.trimmed().isEmpty())
            f.Clear();
        else
            f.SetValue(l.valor);
    };
    if (todosCampos) {
        for (const TCampoBoleto& l : Q_Grid->Linhas())
            copia(l);
    } else if (Q_Grid->RecNo() >= 0) {
        copia(Q_Grid->Linha(Q_Grid->RecNo()));
    }
}

// Splits the code typed on the current tab into the fields of the row: read the layout, let the
// pure unit divide the text, then clear and assign. The grid is rebuilt at the end from what the
// row then holds.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    TAbaBanco* aba = AbaAtual();
    if (!aba || !aba->Cobranca.CodBar || !aba->Cobranca.Layout)
        return;
    const QString texto = aba->Cobranca.CodBar->text().trimmed();
    // A lone "!" counts as no code. These exits come before the guard object below exists, so they
    // leave the grid untouched as well.
    if (texto.isEmpty() || texto == QLatin1String("!") || !EmEdicao())
        return;

    // The destructor runs on every way out from here on, including the Abort of a refused code. It
    // has to swallow every exception, because one that escapes a destructor while another is in
    // flight ends the program.
    struct MontaNoFim {
        TF_Titulo_Pagar_Detalhe_Modalidade* f;
        ~MontaNoFim() {
            try {
                f->MontaCamposBoleto();
            } catch (...) {
                // the grid is rebuilt on the next change; the split's own error is what counts
            }
        }
    } montaNoFim{this};

    const int tipo = std::max(0, aba->Cobranca.Layout->ItemIndex());
    const TField& tipoCodBar = Campo(QStringLiteral("ID_TIPO_CODBAR"));
    // Kept optional so that a missing type stays distinct from type 0. Without a type the layout
    // list stays empty and DivideCodBarraBoleto is told so.
    std::optional<qint64> idTipo;
    if (!tipoCodBar.IsNull())
        idTipo = tipoCodBar.AsLargeInt();

    QList<TConfigBoleto> layout;
    if (idTipo) {
        TQuery q;
        // Here the pieces are read ungrouped, unlike in the grid query, because each has its own
        // position and length in the code. SEQUENCIAL_CONFIG_BOLETO settles the order of pieces
        // with an equal ORDEM.
        q.SQL.Add(
            QStringLiteral("SELECT ID_TIPO_CODBAR, TIPO, ORDEM, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO"));
        q.SQL.Add(QStringLiteral("  FROM KERVA_FIN.V_CONFIG_BOLETO"));
        q.SQL.Add(QStringLiteral(" WHERE ID_TIPO_CODBAR = :id_tipo_codbar AND TIPO = :tipo"));
        q.SQL.Add(QStringLiteral(" ORDER BY ORDEM, SEQUENCIAL_CONFIG_BOLETO"));
        q.ParamByName(QStringLiteral("id_tipo_codbar")).SetAsFloat(double(*idTipo));
        q.ParamByName(QStringLiteral("tipo")).SetAsInteger(tipo);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            TConfigBoleto c;
            c.idTipoCodbar = q.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsLargeInt();
            c.tipo = q.FieldByName(QStringLiteral("TIPO")).AsInteger();
            c.ordem = q.FieldByName(QStringLiteral("ORDEM")).AsInteger();
            c.nomeCampo = q.FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed();
            c.posicao = q.FieldByName(QStringLiteral("POSICAO")).AsInteger();
            c.tamanho = q.FieldByName(QStringLiteral("TAMANHO")).AsInteger();
            c.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            layout.append(c);
        }
    }
    // The split knows nothing of the row, so it asks through this callback whether a field takes a
    // number or text. A layout that names a field absent from the row stops here, before any field
    // has been changed.
    const auto tipoCampo = [this](const QString& nome) {
        TField* f = MainTable->FindField(nome);
        if (!f)
            throw Exception(
                tr("O campo %1 da configuração do boleto não existe na modalidade de pagamento.").arg(nome));
        return data::isNumeric(f->DataType()) ? TTipoCampoBoleto::Flutuante : TTipoCampoBoleto::Texto;
    };
    // The whole text is divided before the row is touched, so a refused code leaves the fields as
    // they were.
    const auto divisao = DivideCodBarraBoleto(layout, idTipo, tipo, texto, tipoCampo);
    if (!divisao)
        recusa(divisao.failure());
    // Clearing must come before assigning: a field named in both lists ends with its new value,
    // while the reverse order would wipe it.
    for (const QString& c : divisao->camposLimpos)
        Campo(c).Clear();
    for (const TAtribuicaoCampo& a : divisao->atribuicoes)
        Campo(a.nomeCampo).SetValue(a.valor);
}

// ---------------------------------------------------------------- the collection sheets

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaBancoBoleto(TAbaBanco& aba) {
    TFolhaCobranca& c = aba.Cobranca;
    if (!MainTable || !MainTable->Active())
        return;
    const TField& banco = Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    // The name is only for display. If the lookup fails, the label is blanked and the rest of the
    // handler still runs.
    try {
        c.NomeBancoBoleto->setText(NomeBanco(banco.Value()).toString());
    } catch (const std::exception&) {
        c.NomeBancoBoleto->clear();
    }
    const bool informado = !banco.IsNull() && !banco.AsString().trimmed().isEmpty();
    // The standard type is looked up when the bank differs from the last one handled or the type
    // is empty. With 237 remembered and a type chosen by hand, leaving the edit again at 237 keeps
    // that choice; changing to 33 fetches the standard of 33.
    if (informado && (banco.AsFloat() != NovoCodBanco || Vazio(QStringLiteral("ID_TIPO_CODBAR")))) {
        const int tipo = TipoCodBarPadrao(banco.AsInteger());
        if (tipo > 0 && EmEdicao())
            Campo(QStringLiteral("ID_TIPO_CODBAR")).SetAsInteger(tipo);
        NovoCodBanco = banco.AsFloat();
    }
    // Runs even when the bank did not change, since it refreshes the type's description and the
    // grid, and gives the warning when the bank is empty.
    SaidaTipoCodBar(aba);
}

// A type has meaning only within a bank, so the bank is demanded first. The description and the
// grid are then refreshed from the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaTipoCodBar(TAbaBanco& aba) {
    TFolhaCobranca& c = aba.Cobranca;
    if (!MainTable || !MainTable->Active())
        return;
    if (Vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))) {
        if (indoParaBancoBoleto(c))
            return;
        MessageDlg(aviso_bancoBoleto(), mtWarning, mbOK, QStringLiteral(".:: Advertência ::."));
        // The focus request is queued before Abort, because nothing after Abort is reached.
        focaDepois(c.BancoBoleto);
        Abort();
    }
    QString descricao;
    const TField& tipo = Campo(QStringLiteral("ID_TIPO_CODBAR"));
    if (!tipo.IsNull()) {
        TQuery q;
        // Both type and bank must match, so a type that belongs to another bank shows an empty
        // description.
        q.SQL.Add(QStringLiteral("SELECT DESCRICAO FROM KERVA_FIN.TIPO_CODBAR"));
        q.SQL.Add(QStringLiteral(" WHERE ID_TIPO_CODBAR = :id_tipo_codbar AND CODIGO_BANCO = :codigo_banco"));
        q.ParamByName(QStringLiteral("id_tipo_codbar")).SetAsFloat(tipo.AsFloat());
        q.ParamByName(QStringLiteral("codigo_banco"))
            .SetAsFloat(Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsFloat());
        q.Open();
        if (!q.IsEmpty())
            descricao = q.Fields(0).AsString();
    }
    c.DescricaoTipoCodBar->setText(descricao);
    MontaCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CliqueLayoutCobranca(TAbaBanco& aba) {
    TFolhaCobranca& c = aba.Cobranca;
    const int i = c.Layout->ItemIndex();
    c.LegendaCodBar->setText(i == 1 ? tr("Linha Digitável") : tr("Código de Barra"));
    // For bank 237 outside CNAB 240 the click goes through the bank's own leave handler, which may
    // set the standard type and ends by rebuilding the grid. With no bank it stops here, as that
    // handler would answer a mere click with a warning.
    if (aba.Banco == 237 && !aba.Cnab240) {
        if (!Vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
            SaidaBancoBoleto(aba);
        return;
    }
    MontaCamposBoleto();
}

namespace {
// The checks of a collection code as it is left (or Enter is pressed); Santander also keeps
// the bar code in the row.
void confereCodBarCobranca(TF_Titulo_Pagar_Detalhe_Modalidade& f, TAbaBanco& aba) {
    TFolhaCobranca& c = aba.Cobranca;
    const QString texto = c.CodBar->text().trimmed();
    // A typed code needs its bank first where the tab demands one; an empty edit can be left
    // freely.
    if (aba.ExigeBancoBoleto() && f.Vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) && !texto.isEmpty() &&
        !indoParaBancoBoleto(c)) {
        MessageDlg(aviso_bancoBoleto(), mtWarning, mbOK, QStringLiteral(".:: Advertência ::."));
        focaDepois(c.BancoBoleto);
        Abort();
    }
    // Whether the code is checked depends on the tab and the payment modality. When it is not, the
    // DDA comparison and the copy to the row are skipped too.
    if (texto.isEmpty() || !aba.ValidaCodBarCobranca(f.ModalidadePagamento()))
        return;
    const bool linha = c.Layout->ItemIndex() == 1;
    if (const auto falha = VerificaCodBarraCobranca(texto, linha))
        recusa(*falha);
    // held against the DDA once the row says whose boleto it is (the save checks it again)
    if (!aba.ExigeBancoBoleto() || !f.Vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
        f.ConfereBoletoDda(aba);
    // The row holds the bar code form whichever layout is chosen, so a typable line is converted
    // before it is stored.
    if (aba.Banco == 33 && f.EmEdicao())
        f.Campo(QStringLiteral("CODIGO_BARRA_BOLETO"))
            .SetAsString(linha ? LinhaDigitavelParaCodBarra(texto) : texto);
}
} // namespace

// Leaving the edit checks the code in both layouts but splits only a typable line; a bar code is
// split on Enter. A refused code aborts before the split.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaCodBarCobranca(TAbaBanco& aba) {
    if (!MainTable || !MainTable->Active())
        return;
    confereCodBarCobranca(*this, aba);
    if (aba.Cobranca.Layout->ItemIndex() == 1)
        EnterCodBarCobranca(aba);
}

// SetarCodBarraBoleto reads the text of the current tab, not of the aba passed here, so callers
// must pass the tab on screen.
void TF_Titulo_Pagar_Detalhe_Modalidade::EnterCodBarCobranca(TAbaBanco& aba) {
    const QString texto = aba.Cobranca.CodBar->text().trimmed();
    if (!texto.isEmpty() && texto != QLatin1String("!"))
        SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarCobranca(TAbaBanco& aba) {
    aba.Cobranca.CodBar->clear();
    aba.Cobranca.CodBar->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormKeyPress(QObject* sender, QChar& key) {
    if (key == QChar(13) && MainTable && MainTable->Active())
        for (TAbaBanco* a : m_abas)
            if (a->Cobranca.CodBar && sender == a->Cobranca.CodBar && a == AbaAtual()) {
                // the code is checked before it is split; a refused code keeps the focus
                key = QChar();
                // If the check aborts, key is still null, so the Enter is swallowed and the
                // inherited handler never sees it.
                confereCodBarCobranca(*this, *a);
                EnterCodBarCobranca(*a);
                // Once the code is accepted the key is put back, and the inherited handler treats
                // it as an ordinary Enter.
                key = QChar(13);
                break;
            }
    TF_DetailGrid2::FormKeyPress(sender, key);
}

// ---------------------------------------------------------------- bills and taxes

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraCodBarraTributo(const QString& letra) {
    TAbaBanco* aba = AbaAtual();
    if (!aba || !aba->ContasTributos.Folha)
        return;
    TFolhaContasTributos& t = aba->ContasTributos;
    // "B" opens the bar code and closes the four blocks; any other letter does the reverse, so
    // only one way of entry is open at a time.
    const bool codBarra = letra == QLatin1String("B");
    EstadoEdicao(t.CodBarra, codBarra);
    for (TDBEdit* b : t.Bloco)
        EstadoEdicao(b, !codBarra);
    const QString codigo = MainTable && MainTable->Active()
                               ? Campo(QStringLiteral("CODIGO_BARRA_BOLETO")).AsString()
                               : QString();
    // The due date is open for typing only when none can be read from the code. The amount stays
    // closed in both layouts because SaidaCodBarraTributo takes it from the code.
    EstadoEdicao(t.Vencimento,
                 !VencimentoNoCodBarra(codigo, ValorTitulo(QStringLiteral("DATA_EMISSAO")).toDate()));
    EstadoEdicao(t.Valor, false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CliqueLayoutTributo(TAbaBanco& aba) {
    // Only index 1 selects the typable line; any other index, including no selection, falls to the
    // bar code.
    ConfiguraCodBarraTributo(aba.ContasTributos.Layout->ItemIndex() == 1 ? QStringLiteral("L")
                                                                         : QStringLiteral("B"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaCodBarraTributo(TAbaBanco& aba) {
    if (!MainTable || !MainTable->Active())
        return;
    const QString codigo = Campo(QStringLiteral("CODIGO_BARRA_BOLETO")).AsString().trimmed();
    if (codigo.isEmpty())
        return;
    // The code is decomposed before the edit mode is tested, so a bad code is refused even when
    // the row is not being edited.
    const auto r = DecompoeCodBarArrecadacao(codigo, ValorTitulo(QStringLiteral("DATA_EMISSAO")).toDate());
    if (!r)
        recusa(r.failure());
    if (!EmEdicao())
        return;
    const TCodBarFEBRABAN& d = r.value();
    // A code without a due date leaves the date already in the row alone.
    if (d.DataVencimento)
        Campo(QStringLiteral("DATA_VENCIMENTO_BOLETO")).SetAsDate(*d.DataVencimento);
    const QString blocos[] = {d.linhaDigitavelBloco1, d.linhaDigitavelBloco2, d.linhaDigitavelBloco3,
                              d.linhaDigitavelBloco4};
    for (int b = 0; b < 4; ++b)
        Campo(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(b + 1)).SetAsString(blocos[b]);
    Campo(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).SetAsString(d.linhaDigitavel());
    // The decomposed amount is in cents: 12345 is stored as 123.45.
    const double valor = double(d.Valor) / 100.0;
    Campo(QStringLiteral("VALOR")).SetAsFloat(valor);
    if (aba.Banco == 33)
        Campo(QStringLiteral("VALOR_DOCUMENTO")).SetAsFloat(valor);
    EstadoEdicao(aba.ContasTributos.Vencimento, !d.DataVencimento.has_value());
}

// Acts only in the typable line layout. Once the blocks yield a bar code, the work passes to
// SaidaCodBarraTributo, so both ways of entry fill the row by the same path.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaBlocoTributo(TAbaBanco& aba, int bloco) {
    if (!MainTable || !MainTable->Active() || aba.ContasTributos.Layout->ItemIndex() != 1)
        return;
    QStringList blocos;
    for (int b = 1; b <= 4; ++b)
        blocos << Campo(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(b)).AsString().trimmed();
    const auto r = VerificaBlocoArrecadacao(blocos, bloco);
    if (!r)
        recusa(r.failure());
    // Three outcomes are possible: a refusal, handled above; a success without a bar code, which
    // ends here quietly; and a success with one, which goes on.
    if (!r.value() || !EmEdicao())
        return;
    // This must be stored before the next call, which takes the code from the row and not from a
    // parameter.
    Campo(QStringLiteral("CODIGO_BARRA_BOLETO")).SetAsString(*r.value());
    SaidaCodBarraTributo(aba);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarraTributo(TAbaBanco& aba) {
    aba.ContasTributos.CodBarra->clear();
    aba.ContasTributos.CodBarra->setFocus();
    // The edit is emptied in any mode, but the row changes only while it is being edited.
    if (EmEdicao())
        Campo(QStringLiteral("CODIGO_BARRA_BOLETO")).Clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaLinhaTributo(TAbaBanco& aba) {
    for (TDBEdit* b : aba.ContasTributos.Bloco)
        b->clear();
    // Besides the four blocks, the joined line is cleared, since SaidaCodBarraTributo built it
    // from the same code.
    if (EmEdicao()) {
        for (int b = 1; b <= 4; ++b)
            Campo(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(b)).Clear();
        Campo(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).Clear();
    }
}

// ---------------------------------------------------------------- social-security payment code

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaCodigoPagamento(TAbaBanco&) {
    if (!EmEdicao())
        return;
    const TField& codigo = Campo(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
    // Null, blank and "0" all count as no code given, so no search is made and no message appears.
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty() ||
        codigo.AsString().trimmed() == QLatin1String("0"))
        return;
    bool achou = false;
    try {
        TQuery q;
        q.SQL.Add(QStringLiteral(
            "SELECT ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO FROM KERVA_RH.PARAMETRO_PAGAMENTO_INSS"));
        q.SQL.Add(QStringLiteral(" WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS"));
        q.ParamByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).SetAsString(codigo.AsString().trimmed());
        q.Open();
        if (!q.IsEmpty()) {
            achou = true;
            Campo(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).SetValue(q.Fields(0).Value());
            Campo(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).SetValue(q.Fields(1).Value());
        }
    } catch (const EAbort&) {
        // Caught ahead of the general handler below, which would otherwise swallow an abort.
        throw;
    } catch (const std::exception&) {
        // A failed query returns before achou is tested, so a database error is not reported as an
        // unknown code.
        return;
    }
    // An unknown code is reported without an Abort, so the user can leave the edit. The id and
    // description are cleared so they do not go on describing an earlier code.
    if (!achou) {
        MessageDlg(tr("Atenção! \rCódigo de Pagamento não localizado!"), mtError);
        Campo(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).Clear();
        Campo(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).Clear();
    }
}
