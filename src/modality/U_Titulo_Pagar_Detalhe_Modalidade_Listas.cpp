// The fixed lists of the payment modality screen's lookups: the GPS payment codes (Unibanco's
// tax sheet) and the Citibank branches, as statements on KERVA.DUAL.

#include "framework/forms/C_PesquisaGlobal.h" // LiteralSQL
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QHash>
#include <QStringList>

// Builds SELECT statements from fixed tables, so that lookups can list values that have no
// database table of their own. Each entry becomes one row selected from KERVA.DUAL, and the rows
// are joined with UNION ALL; the quoted column aliases are the headings and must be the same in
// each row's statement. The branch list takes its pairs as they are, while the payment-code list
// walks its codes by document kind and looks up a name for each one. Both methods only return text
// and keep no state besides their constant tables.
QString SqlFilialCitibank() {
    // The codes are text, not numbers, so "001" keeps its leading zeros in the result. The names
    // are set between plain single quotes further down, so a name with an apostrophe would break
    // the statement; such a name would have to go through LiteralSQL.
    static const char* const filiais[][2] = {
        {"001", "SÃO PAULO"},    {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},       {"006", "RECIFE"},
        {"007", "SALVADOR"},     {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
        {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
    };
    QStringList linhas;
    // The two-argument arg fills both markers in one pass, so nothing inside a code or name is
    // taken for a marker. The first pair gives SELECT '001' "Código", 'SÃO PAULO' "Filial" FROM
    // KERVA.DUAL.
    for (const auto& f : filiais)
        linhas << QStringLiteral("SELECT '%1' \"Código\", '%2' \"Filial\" FROM KERVA.DUAL")
                      .arg(QString::fromUtf8(f[0]), QString::fromUtf8(f[1]));
    return linhas.join(QStringLiteral(" UNION ALL "));
}

QString SqlTipoDocUnibanco() {
    // the document kind follows the identification the code asks for
    struct Codigos {
        const char* tipo;
        const char* identificacao;
        QList<int> codigos;
    };
    // A code's group decides the "Tipo documento" of its row, so a new code belongs in the group
    // of the identification it asks for. Put in two groups it would be listed twice, since UNION
    // ALL does not remove duplicates.
    static const Codigos porTipo[] = {
        {"1", "DEBCAD", {1201, 3204, 4006, 6440}},
        {"2", "Referência", {6009, 6106, 6203, 6300, 8001, 8109, 8133, 8141, 8150, 8168, 8176, 8206, 8257}},
        {"3", "CNPJ", {2003, 2011, 2020, 2100, 2119, 2305, 2402, 2437, 2445, 2500,
                       2607, 2615, 2631, 2640, 2909, 2917, 3000, 4103, 4316, 5037,
                       5045, 5053, 5061, 5088, 5096, 5100, 5118, 5126, 5134, 6408}},
        {"6", "CEI", {2208, 2216, 2321, 2429, 2658, 2682, 2704, 2712, 2801, 2810, 3107, 6432}},
        {"7", "NIT/PIS/PASEP", {1007, 1104, 1120, 1147, 1406, 1457, 1503, 1554, 1600, 1651, 1708, 6467}},
        {"8", "NB", {6459, 9008, 9016}},
        {"9", "Número do Título de Cobrança", {4200, 4308}},
    };
    // The names of the GPS payment-code table. A code without its name here is listed by its
    // number and the identification it asks for.
    static const QHash<int, QString> descricoes = {
        {1007, QStringLiteral("Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP")},
        {1104, QStringLiteral("Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP")},
        {1120, QStringLiteral("Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei nº "
                              "9.876/99) - NIT/PIS/PASEP")},
        {1147,
         QStringLiteral("Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei nº "
                        "9.876/99) - NIT/PIS/PASEP")},
        {1406, QStringLiteral("Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP")},
        {1457, QStringLiteral("Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP")},
        {1503, QStringLiteral("Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP")},
        {1554, QStringLiteral("Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP")},
        {1600, QStringLiteral("Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP")},
        {1651, QStringLiteral("Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP")},
        {1708, QStringLiteral("Reclamatória Trabalhista - NIT/PIS/PASEP")},
        {2003, QStringLiteral("Empresas Optantes pelo SIMPLES CNPJ")},
        {2100, QStringLiteral("Empresas em Geral CNPJ")},
        {2119, QStringLiteral("Empresas em Geral CNPJ - Recolhimento exclusivo para Outras Entidades (SESC, "
                              "SESI, SENAI, etc.)")},
        {2208, QStringLiteral("Empresas em Geral CEI")},
        {2216,
         QStringLiteral("Empresas em Geral CEI - Recolhimento exclusivo para Outras Entidades (SESC, SESI, "
                        "SENAI, etc.)")},
        {2305, QStringLiteral("Entidades Filantrópicas com isenção total ou parcial CNPJ")},
        {2321, QStringLiteral("Entidades Filantrópicas com isenção total ou parcial CEI")},
        {2402, QStringLiteral("Órgãos do Poder Público CNPJ")},
        {2429, QStringLiteral("Órgãos do Poder Público CEI")},
        {2500,
         QStringLiteral("Recolhimento sobre Receita Bruta de Espetáculos Desportivos e Patrocínio CNPJ")},
        {2607, QStringLiteral("Recolhimento sobre Comercialização de Produto Rural CNPJ")},
        {2615,
         QStringLiteral("Recolhimento sobre Comercialização de Produto Rural CNPJ - Recolhimento exclusivo "
                        "para o SENAR")},
        {2631, QStringLiteral("Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ")},
        {2640,
         QStringLiteral("Contribuição retida sobre a NF/Fatura da Prestadora de Serviço CNPJ (uso exclusivo "
                        "do Órgão do Poder Público contratante)")},
        {2658, QStringLiteral("Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CEI")},
        {2682,
         QStringLiteral("Contribuição retida sobre a NF/Fatura da Prestadora de Serviço CEI (uso exclusivo "
                        "do Órgão do Poder Público contratante)")},
        {2801, QStringLiteral("Reclamatória Trabalhista CEI")},
        {2810, QStringLiteral("Reclamatória Trabalhista CEI - Recolhimento exclusivo para Outras Entidades")},
        {2909, QStringLiteral("Reclamatória Trabalhista CNPJ")},
        {2917,
         QStringLiteral("Reclamatória Trabalhista CNPJ - Recolhimento exclusivo para Outras Entidades")},
        {4006, QStringLiteral("Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)")},
        {4200,
         QStringLiteral("Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento "
                        "exclusivo pelo INSS)")},
        {6106,
         QStringLiteral("Pagamento de Dívida Ativa Parcelamento - Referência (Preenchimento exclusivo pelo "
                        "INSS)")},
        {9008, QStringLiteral("Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)")},
    };
    QStringList linhas;
    for (const Codigos& t : porTipo)
        for (int codigo : t.codigos) {
            // Code 1007 has a name and takes it; 1201 has none and becomes "Código de Pagamento
            // GPS 1201 - DEBCAD". A name added for a code that is in no group would never be
            // listed, because the loop runs over the groups.
            const QString descricao =
                descricoes.value(codigo, QStringLiteral("Código de Pagamento GPS %1 - %2")
                                             .arg(codigo)
                                             .arg(QString::fromUtf8(t.identificacao)));
            // The first arg fills %1 with the code, the second fills %2 and %3 together, so a
            // percent sign in a description, as in "45%", cannot disturb the kind. %2 stands
            // without quotes here, unlike '%3', because LiteralSQL has to deliver the description
            // as a complete literal.
            linhas << QStringLiteral(
                          "SELECT %1 \"Código\", %2 \"Descrição\", '%3' \"Tipo documento\" FROM KERVA.DUAL")
                          .arg(codigo)
                          .arg(LiteralSQL(descricao), QString::fromLatin1(t.tipo));
        }
    // The ORDER BY comes after the last SELECT and so sorts the whole union by its alias. The
    // kinds are single digits, which makes text order equal to number order. Codes of the same
    // kind have no promised order among themselves.
    return linhas.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY \"Tipo documento\"");
}
