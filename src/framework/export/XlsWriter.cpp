/*
 * Builds the .xls file in memory and hands it to excel::TargetFile at the end. Worksheets are
 * built first, because writing their text cells fills the shared string table; the globals that
 * carry this table follow, and the compound file goes around both. Records are appended to a
 * QByteArray between beginRecord and endRecord, which fills in the length afterwards. The
 * worksheet positions are also patched late, once the size of the globals is known. The commit
 * comes last, so an exception on the way leaves the target as it was.
 */
#include "framework/export/XlsWriter.h"

#include <QHash>
#include <QtEndian>

#include <cstring>

namespace kerva {

namespace {

using excel::Cell;

constexpr qsizetype MaxRecordData = 8224; // bytes of data in one BIFF8 record
// Caption rows count too: with a band row and a caption row, 65534 data rows are left for each
// worksheet.
constexpr qsizetype RowsPerSheet = 65536;
constexpr int MaxColumns = 256;

enum RecordId : quint16 {
    R_BOF = 0x0809,
    R_EOF = 0x000A,
    R_CODEPAGE = 0x0042,
    R_WINDOW1 = 0x003D,
    R_DATEMODE = 0x0022,
    R_FONT = 0x0031,
    R_FORMAT = 0x041E,
    R_XF = 0x00E0,
    R_STYLE = 0x0293,
    R_BOUNDSHEET = 0x0085,
    R_SST = 0x00FC,
    R_CONTINUE = 0x003C,
    R_EXTSST = 0x00FF,
    R_DEFCOLWIDTH = 0x0055,
    R_COLINFO = 0x007D,
    R_DIMENSIONS = 0x0200,
    R_LABELSST = 0x00FD,
    R_NUMBER = 0x0203,
    R_BOOLERR = 0x0205,
    R_WINDOW2 = 0x023E,
    R_MERGEDCELLS = 0x00E5,
};

// Cell formats (XF records): 0-14 are the style formats every workbook has, 15 the default
// cell format, then ours.
constexpr quint16 XfDefault = 15;
// These indexes follow the order of the putXf calls in buildGlobals; a record inserted or moved
// there shifts them.
constexpr quint16 XfBand = 16;
constexpr quint16 XfCaption = 17;
constexpr quint16 XfFirstNumberFormat = 18;
// The i-th distinct format code becomes format number 164 + i and is used by XF 18 + i.
constexpr quint16 FirstCustomFormat = 164; // number formats below are built in
// buildGlobals writes five fonts. As index 4 is skipped, the fifth and only bold one is number 5.
constexpr quint16 BoldFont = 5;            // font index 4 does not exist in BIFF

void put8(QByteArray& b, quint8 v) {
    b.append(char(v));
}
void put16(QByteArray& b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void put32(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void putDouble(QByteArray& b, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    char c[8];
    qToLittleEndian(bits, c);
    b.append(c, 8);
}

// Starts a record; returns the position of its data for endRecord.
qsizetype beginRecord(QByteArray& b, quint16 id) {
    put16(b, id);
    // Length placeholder, overwritten by endRecord.
    put16(b, 0);
    return b.size();
}
// The length field is the two bytes just before dataStart. A record begun at offset 100 has its
// data at 104; if the array then ends at 106, the value 2 is written at 102. Records must not
// nest, since the size runs to the end of the array.
void endRecord(QByteArray& b, qsizetype dataStart) {
    const qsizetype size = b.size() - dataStart;
    Q_ASSERT(size <= MaxRecordData);
    qToLittleEndian(quint16(size), b.data() + dataStart - 2);
}

// An empty string counts as fitting, so it is stored in the one-byte form.
bool fitsLatin1(const QChar* chars, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i)
        if (chars[i].unicode() > 0xFF)
            return false;
    return true;
}

// Characters as BIFF8 stores them: one byte each when every one fits, else UTF-16LE.
void putChars(QByteArray& b, const QChar* chars, qsizetype n, bool compressed) {
    for (qsizetype i = 0; i < n; ++i) {
        if (compressed)
            put8(b, quint8(chars[i].unicode()));
        else
            put16(b, chars[i].unicode());
    }
}

// The length counts UTF-16 units, not bytes, and one wide character widens the whole string: "€5"
// is written as count 2, flag 1 and four bytes.
void putString16(QByteArray& b, const QString& s) {
    const bool compressed = fitsLatin1(s.constData(), s.size());
    put16(b, quint16(s.size()));
    put8(b, compressed ? 0 : 1);
    putChars(b, s.constData(), s.size(), compressed);
}

// Same layout with an 8-bit length, so the text may have at most 255 units. It serves the font and
// sheet names.
void putString8(QByteArray& b, const QString& s) {
    const bool compressed = fitsLatin1(s.constData(), s.size());
    put8(b, quint8(s.size()));
    put8(b, compressed ? 0 : 1);
    putChars(b, s.constData(), s.size(), compressed);
}

void putBof(QByteArray& b, quint16 type) {
    const auto r = beginRecord(b, R_BOF);
    put16(b, 0x0600); // BIFF8
    put16(b, type);   // 0x0005 workbook globals, 0x0010 worksheet
    put16(b, 0x0DBB); // build
    put16(b, 0x07CC); // year
    put32(b, 0);      // file history
    put32(b, 0x06);   // lowest version that can read it
    endRecord(b, r);
}

void putEof(QByteArray& b) {
    // The record has no data: it ends where its data would start, and its length stays 0.
    endRecord(b, beginRecord(b, R_EOF));
}

// The shared string table every text cell points into.
class StringTable {
public:
    // Returns the index of s, adding it when new, while every call counts as a reference. Adding
    // "A", "B", "A" returns 0, 1, 0 and leaves 3 references to 2 strings; both totals go into the
    // SST record.
    quint32 add(const QString& s) {
        ++m_references;
        auto it = m_index.constFind(s);
        if (it != m_index.cend())
            return *it;
        const quint32 index = quint32(m_strings.size());
        m_index.insert(s, index);
        m_strings.append(s);
        return index;
    }

    // SST and its CONTINUE records, then EXTSST. The globals start the stream, so positions
    // in g are stream positions.
    void write(QByteArray& g) const {
        const qsizetype unique = m_strings.size();
        // Grouping the strings this way gives at most 128 buckets, so EXTSST fits one record. With
        // 5000 strings, 5000 / 128 + 1 = 40 strings go in a bucket, which makes 125 buckets.
        const int bucketSize = std::max<int>(8, int(unique / 128) + 1);
        QList<std::pair<quint32, quint16>> buckets;

        qsizetype record = beginRecord(g, R_SST);
        put32(g, m_references);
        put32(g, quint32(unique));
        // Bytes still free in the current record. It reads `record` by reference, so it follows
        // next() into the new record.
        const auto room = [&] { return MaxRecordData - (g.size() - record); };
        const auto next = [&] {
            endRecord(g, record);
            record = beginRecord(g, R_CONTINUE);
        };
        for (qsizetype i = 0; i < unique; ++i) {
            const QString& s = m_strings[i];
            const bool compressed = fitsLatin1(s.constData(), s.size());
            const qsizetype charSize = compressed ? 1 : 2;
            // a string's header never splits, and takes its first character with it
            if (room() < 3 + charSize)
                next();
            // Noted only after a possible next(), so that it names the record that really holds
            // the string. The offset includes the 4 bytes of id and length: the first string comes
            // after 8 bytes of totals, at offset 12.
            if (i % bucketSize == 0)
                buckets.append({quint32(g.size()), quint16(g.size() - record + 4)});
            put16(g, quint16(s.size()));
            put8(g, compressed ? 0 : 1);
            qsizetype done = 0;
            for (;;) {
                // The division rounds down, so a two-byte character is never cut in half. The
                // first string of the table can place 4106 wide characters in the SST record (8224
                // - 8 - 3 = 8213 bytes) and up to 4111 in each CONTINUE. An empty string gives n =
                // 0 and leaves the loop at once.
                const qsizetype n = std::min(s.size() - done, room() / charSize);
                putChars(g, s.constData() + done, n, compressed);
                done += n;
                if (done == s.size())
                    break;
                // the rest goes on in a CONTINUE record that restates the encoding
                next();
                put8(g, compressed ? 0 : 1);
            }
        }
        endRecord(g, record);

        const auto ext = beginRecord(g, R_EXTSST);
        put16(g, quint16(bucketSize));
        for (const auto& [position, offset] : buckets) {
            put32(g, position);
            put16(g, offset);
            put16(g, 0);
        }
        endRecord(g, ext);
    }

private:
    QStringList m_strings;
    QHash<QString, quint32> m_index;
    quint32 m_references = 0;
};

// Worked out once in WriteXls and shared by all worksheets, so that continuation sheets get the
// same captions and formats.
struct Layout {
    QList<excel::BandSpan> spans;
    // Counts the band row as well; it must equal the rows buildWorksheet writes before the data.
    int headerRows = 1;
    std::vector<quint16> numberXf; // per column: the XF of its formatted numbers
};

// `size` covers the six bytes of row, column and XF written here plus what the caller must append:
// 4 bytes for a label (10), 8 for a number (14), 2 for a boolean (8).
void putCellHeader(QByteArray& b, quint16 id, quint16 size, quint32 row, int col, quint16 xf) {
    put16(b, id);
    put16(b, size);
    put16(b, quint16(row));
    put16(b, quint16(col));
    put16(b, xf);
}

void putLabel(QByteArray& b, StringTable& sst, quint32 row, int col, quint16 xf, const QString& text) {
    putCellHeader(b, R_LABELSST, 10, row, col, xf);
    // Adding to the table here is why every worksheet must be built before the table is written.
    put32(b, sst.add(text));
}

// One worksheet substream with the caption rows and the data rows [first, first + count).
QByteArray buildWorksheet(const ExcelSheet& sheet, const Layout& layout, qsizetype first, qsizetype count,
                          bool selected, StringTable& sst) {
    const auto& columns = sheet.columns;
    QByteArray b;
    // Only an estimate to save reallocations: a label record takes 14 bytes with its header, a
    // number record 18.
    b.reserve(qsizetype(count + 2) * columns.size() * 14 + 1024);
    putBof(b, 0x0010);

    auto r = beginRecord(b, R_DEFCOLWIDTH);
    put16(b, 8);
    endRecord(b, r);
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].width <= 0)
            continue;
        r = beginRecord(b, R_COLINFO);
        put16(b, quint16(c));
        put16(b, quint16(c));
        // Widths are stored in 1/256 of a character, so 12.5 becomes 3200. The limit of 255 gives
        // 65280, which still fits 16 bits.
        put16(b, quint16(std::min(columns[c].width, 255.0) * 256));
        put16(b, XfDefault);
        put16(b, 0);
        put16(b, 0);
        endRecord(b, r);
    }

    const quint32 rowCount = quint32(layout.headerRows + count);
    r = beginRecord(b, R_DIMENSIONS);
    put32(b, 0);
    // One past the last row used. A full worksheet gives 65536, which needs the 32-bit field
    // although row numbers in cells have 16 bits.
    put32(b, rowCount);
    put16(b, 0);
    put16(b, quint16(columns.size()));
    put16(b, 0);
    endRecord(b, r);

    quint32 row = 0;
    // The band text goes only into the first cell of its span; the merge records near the end
    // stretch it over the others.
    if (!layout.spans.isEmpty()) {
        for (const auto& span : layout.spans)
            putLabel(b, sst, row, span.first, XfBand, span.caption.left(excel::MaxTextLength));
        ++row;
    }
    for (int c = 0; c < columns.size(); ++c)
        if (!columns[c].caption.isEmpty())
            putLabel(b, sst, row, c, XfCaption, columns[c].caption.left(excel::MaxTextLength));
    // Advances even when every caption is empty, so the data starts at the row that headerRows
    // counted.
    ++row;

    // `i` runs through the whole sheet's data while `row` is the position in this worksheet. With
    // one caption row, the second worksheet starts at i = 65535 and row = 1.
    for (qsizetype i = first; i < first + count; ++i, ++row) {
        for (int c = 0; c < columns.size(); ++c) {
            const Cell cell = excel::convert(columns[c], sheet.value(i, c));
            switch (cell.type) {
            case Cell::Empty:
                // An empty cell gets no record at all.
                break;
            case Cell::Text:
                putLabel(b, sst, row, c, XfDefault, cell.text);
                break;
            case Cell::Number:
                // Only values that convert marked as formatted take the column's number format;
                // others stay General even in a formatted column.
                putCellHeader(b, R_NUMBER, 14, row, c,
                              cell.formatted ? layout.numberXf[size_t(c)] : XfDefault);
                putDouble(b, cell.number);
                break;
            case Cell::Boolean:
                putCellHeader(b, R_BOOLERR, 8, row, c, XfDefault);
                put8(b, cell.number != 0 ? 1 : 0);
                put8(b, 0); // a boolean, not an error code
                break;
            }
        }
    }

    r = beginRecord(b, R_WINDOW2);
    put16(b, selected ? 0x06B6 : 0x00B6); // grid, headers, zeros, outline; first sheet selected
    put16(b, 0);
    put16(b, 0);
    put32(b, 64);
    put16(b, 0);
    put16(b, 0);
    put32(b, 0);
    endRecord(b, r);

    // A band over a single column needs no merge.
    QList<excel::BandSpan> merged;
    for (const auto& span : layout.spans)
        if (span.last > span.first)
            merged.append(span);
    // 1026 ranges of 8 bytes and the 2-byte count take 8210 bytes, which stays within
    // MaxRecordData.
    for (qsizetype i = 0; i < merged.size(); i += 1026) {
        const qsizetype n = std::min<qsizetype>(1026, merged.size() - i);
        r = beginRecord(b, R_MERGEDCELLS);
        put16(b, quint16(n));
        for (qsizetype k = i; k < i + n; ++k) {
            // First and last row are both 0, as the bands sit in the top row.
            put16(b, 0);
            put16(b, 0);
            put16(b, quint16(merged[k].first));
            put16(b, quint16(merged[k].last));
        }
        endRecord(b, r);
    }
    putEof(b);
    return b;
}

// An XF record carries no number of its own: its index is the count of putXf calls before it.
void putXf(QByteArray& g, quint16 font, quint16 format, bool style, quint8 align, quint8 used) {
    const auto r = beginRecord(g, R_XF);
    put16(g, font);
    put16(g, format);
    put16(g, style ? 0xFFF5 : 0x0001); // locked; style formats have no parent
    put8(g, align);
    put8(g, 0);
    put8(g, 0);
    put8(g, used);
    put32(g, 0);              // no borders
    put32(g, 0);              // no fill
    put16(g, 64 | (65 << 7)); // automatic pattern colours
    endRecord(g, r);
}

// Writes the workbook-wide records that start the stream. `sst` must already hold the texts of all
// worksheets. sheetOffsetFields receives, in the order of sheetNames, where in the result each
// worksheet's position has to be filled in.
QByteArray buildGlobals(const QStringList& sheetNames, const QStringList& formats, const StringTable& sst,
                        QList<qsizetype>& sheetOffsetFields) {
    QByteArray g;
    putBof(g, 0x0005);

    auto r = beginRecord(g, R_CODEPAGE);
    put16(g, 1200); // UTF-16
    endRecord(g, r);

    r = beginRecord(g, R_WINDOW1);
    put16(g, 0);
    put16(g, 0);
    put16(g, 0x4000);
    put16(g, 0x2000);
    put16(g, 0x0038);
    put16(g, 0);
    put16(g, 0);
    put16(g, 1);
    put16(g, 0x0258);
    endRecord(g, r);

    r = beginRecord(g, R_DATEMODE);
    put16(g, 0); // 1900 date system
    endRecord(g, r);

    for (int i = 0; i < 5; ++i) {
        r = beginRecord(g, R_FONT);
        put16(g, 200); // 10 pt
        put16(g, 0);
        put16(g, 0x7FFF);
        // Only the last font is bold; it is the one BoldFont refers to.
        put16(g, i == 4 ? 700 : 400);
        put16(g, 0);
        put8(g, 0);
        put8(g, 0);
        put8(g, 0);
        put8(g, 0);
        putString8(g, QStringLiteral("Arial"));
        endRecord(g, r);
    }

    for (int i = 0; i < formats.size(); ++i) {
        r = beginRecord(g, R_FORMAT);
        put16(g, quint16(FirstCustomFormat + i));
        putString16(g, formats[i]);
        endRecord(g, r);
    }

    constexpr quint8 bottom = 0x20;
    // The calls from here on give XF 0 to 14 (styles), 15 (default), 16 (bands), 17 (captions) and
    // from 18 on one per format code, matching the Xf constants.
    putXf(g, 0, 0, true, bottom, 0);
    for (int i = 1; i < 15; ++i)
        putXf(g, 0, 0, true, bottom, 0xF4);
    putXf(g, 0, 0, false, bottom, 0);
    putXf(g, BoldFont, 0, false, bottom | 2, 0x18); // bold, centred
    putXf(g, BoldFont, 0, false, bottom, 0x08);     // bold
    for (int i = 0; i < formats.size(); ++i)
        putXf(g, 0, quint16(FirstCustomFormat + i), false, bottom, 0x04);

    r = beginRecord(g, R_STYLE);
    put16(g, 0x8000); // built-in style on XF 0
    put8(g, 0);       // "Normal"
    put8(g, 0xFF);
    endRecord(g, r);

    for (const QString& name : sheetNames) {
        r = beginRecord(g, R_BOUNDSHEET);
        // Kept as an index rather than a pointer, because later appends may move the array's
        // memory.
        sheetOffsetFields.append(g.size());
        put32(g, 0); // stream position of the worksheet, set once it is known
        put8(g, 0);  // visible
        put8(g, 0);  // worksheet
        putString8(g, name);
        endRecord(g, r);
    }

    sst.write(g);
    putEof(g);
    return g;
}

// The OLE2 compound file around the workbook stream: 512-byte sectors holding the stream,
// one directory sector, the FAT and, past 109 FAT sectors, the DIFAT sectors that list them.
void writeCompoundFile(excel::TargetFile& out, const QList<QByteArray>& stream) {
    constexpr quint32 SectorSize = 512;
    constexpr quint32 FreeSect = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSect = 0xFFFFFFFD,
                      DifSect = 0xFFFFFFFC, NoStream = 0xFFFFFFFF;
    constexpr quint32 EntriesPerSector = SectorSize / 4;
    // The header's 76 bytes of fields and 109 entries of 4 bytes fill exactly one 512-byte sector.
    constexpr quint32 HeaderDifat = 109;

    qint64 size = 0;
    for (const auto& part : stream)
        size += part.size();
    // below 4096 bytes a stream would belong in the mini stream; padding keeps it a normal one
    const qint64 streamSize = std::max<qint64>(size, 4096);
    if (streamSize > 0x7FFFFFFFLL)
        throw std::length_error("workbook stream too large");
    // Rounded up to whole sectors: 4096 bytes take 8, 4097 take 9.
    const quint32 streamSectors = quint32((streamSize + SectorSize - 1) / SectorSize);
    const quint32 dirSector = streamSectors;
    // The FAT also describes its own sectors and the DIFAT's, so its size depends on itself. The
    // loop repeats until the counts stop changing: 127 stream sectors with 1 FAT sector make 129
    // in total and need 2; with 2 the total is 130, which still needs 2. The counts only grow, so
    // the loop ends.
    quint32 fatSectors = 1, difatSectors = 0;
    for (;;) {
        const quint32 total = streamSectors + 1 + fatSectors + difatSectors;
        const quint32 fat = (total + EntriesPerSector - 1) / EntriesPerSector;
        // A DIFAT sector lists 127 FAT sectors and keeps its last entry for the link to the next:
        // 110 FAT sectors need one, 237 need two.
        const quint32 difat =
            fat > HeaderDifat ? (fat - HeaderDifat + EntriesPerSector - 2) / (EntriesPerSector - 1) : 0;
        if (fat == fatSectors && difat == difatSectors)
            break;
        fatSectors = fat;
        difatSectors = difat;
    }
    // Sectors are numbered from the end of the header: the stream from 0, then the directory, the
    // FAT and the DIFAT. The writes below must keep this order.
    const quint32 firstFat = dirSector + 1;
    const quint32 firstDifat = firstFat + fatSectors;

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0'); // class id
    put16(header, 0x003E);
    put16(header, 0x0003); // version 3: 512-byte sectors
    put16(header, 0xFFFE); // little-endian
    put16(header, 9);      // sector size 2^9
    put16(header, 6);      // mini sector size 2^6
    header.append(6, '\0');
    put32(header, 0); // directory sectors (always 0 in version 3)
    put32(header, fatSectors);
    put32(header, dirSector);
    put32(header, 0);    // transactions
    put32(header, 4096); // mini stream cutoff
    put32(header, EndOfChain);
    put32(header, 0);
    put32(header, difatSectors ? firstDifat : EndOfChain);
    put32(header, difatSectors);
    for (quint32 i = 0; i < HeaderDifat; ++i)
        put32(header, i < fatSectors ? firstFat + i : FreeSect);
    Q_ASSERT(header.size() == qsizetype(SectorSize));
    out.write(header);

    for (const auto& part : stream)
        out.write(part);
    // A stream of 5000 bytes fills 10 sectors with 120 zeros; one of 1000 bytes gets 3096, up to
    // the 4096-byte minimum. The zeros come after the last worksheet's EOF record.
    const qint64 padding = qint64(streamSectors) * SectorSize - size;
    if (padding > 0)
        out.write(QByteArray(padding, '\0'));

    // Each entry takes 128 bytes, so the four entries, two of them unused, fill the single
    // directory sector.
    QByteArray dir;
    const auto entry = [&dir](const QString& name, quint8 type, quint32 child, quint32 start,
                              quint32 length) {
        const qsizetype begin = dir.size();
        for (QChar ch : name)
            put16(dir, ch.unicode());
        // The name field is fixed at 64 bytes, so a name has room for 31 characters and the
        // terminating zero.
        dir.append(64 - (dir.size() - begin), '\0');
        // Length in bytes including the terminator: "Workbook" gives 18.
        put16(dir, quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2));
        put8(dir, type);
        put8(dir, type ? 1 : 0); // black
        put32(dir, NoStream);    // left sibling
        put32(dir, NoStream);    // right sibling
        put32(dir, child);
        dir.append(16, '\0'); // class id
        put32(dir, 0);        // state
        dir.append(16, '\0'); // creation and modification times
        put32(dir, start);
        put32(dir, length);
        put32(dir, 0);
    };
    // Child 1 is the index of the "Workbook" entry below. The root has no mini stream, hence the
    // empty chain and the length 0.
    entry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    entry(QStringLiteral("Workbook"), 2, NoStream, 0, quint32(streamSize));
    entry({}, 0, NoStream, 0, 0);
    entry({}, 0, NoStream, 0, 0);
    out.write(dir);

    QByteArray fat;
    fat.reserve(qsizetype(fatSectors) * SectorSize);
    // Each entry names the sector that follows in its chain. For 8 stream sectors, entries 0 to 6
    // hold 1 to 7, entry 7 ends the chain, 8 is the directory, 9 the FAT itself, and 10 to 127 are
    // free.
    for (quint32 s = 0; s < fatSectors * EntriesPerSector; ++s) {
        quint32 v = FreeSect;
        if (s < streamSectors)
            v = s + 1 == streamSectors ? EndOfChain : s + 1;
        else if (s == dirSector)
            v = EndOfChain;
        else if (s >= firstFat && s < firstFat + fatSectors)
            v = FatSect;
        else if (s >= firstDifat && s < firstDifat + difatSectors)
            v = DifSect;
        put32(fat, v);
    }
    out.write(fat);

    QByteArray difat;
    for (quint32 d = 0; d < difatSectors; ++d) {
        for (quint32 j = 0; j < EntriesPerSector - 1; ++j) {
            // Continues after the 109 listed in the header: the first DIFAT sector starts at FAT
            // sector 109 in the list, the second at 236.
            const quint32 k = HeaderDifat + d * (EntriesPerSector - 1) + j;
            put32(difat, k < fatSectors ? firstFat + k : FreeSect);
        }
        put32(difat, d + 1 < difatSectors ? firstDifat + d + 1 : EndOfChain);
    }
    out.write(difat);
}

} // namespace

void WriteXls(const QString& path, const ExcelSheet& sheet) {
    const auto& columns = sheet.columns;
    if (columns.size() > MaxColumns)
        excel::throwWriteError(path,
                               QStringLiteral("o formato XLS aceita no máximo %1 colunas").arg(MaxColumns));

    // Opened before the sheets are built, so a folder that cannot take the file is reported before
    // the long work starts.
    excel::TargetFile target(path);

    Layout layout;
    layout.spans = excel::bandSpans(columns);
    layout.headerRows = excel::headerRowCount(columns);
    QStringList formats;
    for (const auto& column : columns) {
        const QString code = excel::columnFormat(column);
        // Columns with the same code share one format and one XF: the codes "0.00", "" and "0.00"
        // give XF 18, 15 and 18.
        qsizetype i = code.isEmpty() ? -1 : formats.indexOf(code);
        if (!code.isEmpty() && i < 0) {
            i = formats.size();
            formats.append(code);
        }
        layout.numberXf.push_back(i < 0 ? XfDefault : quint16(XfFirstNumberFormat + i));
    }

    StringTable sst;
    QStringList names;
    QList<QByteArray> sheets;
    const qsizetype total = sheet.dataRowCount();
    const qsizetype perSheet = RowsPerSheet - layout.headerRows;
    // The test for first == 0 makes an empty sheet still produce one worksheet with its captions.
    // With one caption row, 100000 rows split into 65535 and 34465.
    for (qsizetype first = 0; first == 0 || first < total; first += perSheet) {
        const qsizetype count = std::min(perSheet, total - first);
        names.append(excel::sheetName(sheet.name, int(sheets.size())));
        sheets.append(buildWorksheet(sheet, layout, first, count, sheets.isEmpty(), sst));
    }

    QList<qsizetype> offsetFields;
    QByteArray globals = buildGlobals(names, formats, sst, offsetFields);
    // Worksheets follow the globals directly: with 2000 bytes of globals and a first sheet of
    // 5000, the positions are 2000 and 7000. Patching overwrites placeholders, so the size of the
    // globals does not change.
    qint64 offset = globals.size();
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        qToLittleEndian(quint32(offset), globals.data() + offsetFields[i]);
        offset += sheets[i].size();
    }

    QList<QByteArray> stream{std::move(globals)};
    stream.append(sheets);
    sheets.clear();
    writeCompoundFile(target, stream);
    target.commit();
}

} // namespace kerva
