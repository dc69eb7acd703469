#pragma once

#include "dda/readers/DdaReader.h"

namespace kerva {

// The 240-position DDA return files of Bradesco and Santander. Each boleto is a segment G,
// optionally followed by a segment H with further discounts; the bar code is carried whole and
// the bank's boleto layout says where its pieces sit.
class DdaReader240 final : public DdaReader {
public:
    DdaReader240(DdaLayout layout, QByteArray bytes) : DdaReader(layout, std::move(bytes)) {}

    int itemCount() const override { return int(m_boletos.size()); }
    DdaResult<DdaItem> item(int index, const DdaBoletoLookup& boletoLayout = {}) const override;

    // Fills the values that come out of the item's bar code (VALOR_PAGAMENTO, ID_TIPO_CODBAR,
    // FATOR_VENCIMENTO, CAMPO_LIVRE, DIGITO_CODIGO_BARRA) from the layout rows of its bank.
    static std::optional<DdaFailure> applyBoletoLayout(DdaItem& item, const QList<DdaBoletoField>& rows);

    // Applies the discount whose code sits at codePosition and whose amount or percentage sits
    // at first..last. Codes 1, 3, 4 give an amount, 2, 5, 6 a percentage of VALOR_PAGAMENTO; any
    // other code clears the discount when clearOnOtherCode, else leaves it as it is. A percentage
    // that comes to more than VALOR_DOC fails the boleto.
    static std::optional<DdaFailure> applyDiscount(DdaItem& item, QByteArrayView line, int lineNumber,
                                                   int codePosition, int first, int last,
                                                   bool clearOnOtherCode);

    // percent (in hundredths of a percent) of value, rounded to the cent, halves to even; nothing
    // when the result does not fit in cents.
    static std::optional<Cents> percentOf(Cents value, qint64 hundredthsOfPercent);

protected:
    std::optional<DdaFailure> scan() override;
    std::optional<DdaFailure> readHeader() override;

private:
    struct Boleto {
        int lineG = 0;
        int lineH = 0; // 0: no segment H
    };
    QList<Boleto> m_boletos;
};

} // namespace kerva
