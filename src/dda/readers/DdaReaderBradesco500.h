#pragma once

#include "dda/readers/DdaReader.h"

namespace kerva {

// Bradesco's 500-position DDA return file: a header line (record type "0"), one detail line per
// boleto ("1"), and a trailer line ("9") of which only the record type is read.
class DdaReaderBradesco500 final : public DdaReader {
public:
    explicit DdaReaderBradesco500(QByteArray bytes) : DdaReader(DdaLayout::Bradesco500, std::move(bytes)) {}

    int itemCount() const override { return std::max(0, lineCount() - 2); }
    DdaResult<DdaItem> item(int index, const DdaBoletoLookup& boletoLayout = {}) const override;

protected:
    std::optional<DdaFailure> scan() override;
    std::optional<DdaFailure> readHeader() override;
};

} // namespace kerva
