#include "framework/core/SqlText.h"

QString SubstituiTexto(const QString& text, const QString& sought, const QString& replacement) {
    if (sought.isEmpty())
        return text;
    QString result = text;
    // QString::replace scans left to right and resumes after the inserted text.
    result.replace(sought, replacement, Qt::CaseSensitive);
    return result;
}

QString AtivaBlocosSQLTexto(const QString& sql, const QStringList& names, bool activate) {
    QString text = sql;
    for (const QString& name : names) {
        const QString active_start = "/*" + name + "(I)*/";
        const QString active_end = "/*" + name + "(F)*/";
        const QString inactive_start = "/*" + name + "(R)";
        const QString inactive_end = name + "(R)*/";

        const QString& start = activate ? inactive_start : active_start;
        const QString& end = activate ? inactive_end : active_end;
        const QString& new_start = activate ? active_start : inactive_start;
        const QString& new_end = activate ? active_end : inactive_end;

        // Each pass starts after the block switched before, so every pass makes progress and a
        // text with misplaced markers cannot keep the loop going.
        qsizetype from = 0;
        for (;;) {
            const qsizetype s = text.indexOf(start, from);
            if (s < 0)
                break;
            const qsizetype e = text.indexOf(end, s + start.size());
            if (e < 0)
                break;
            const qsizetype block_end = e + end.size();

            QString block = text.mid(s, block_end - s);
            block = SubstituiTexto(block, start, new_start);
            block = SubstituiTexto(block, end, new_end);
            block = activate ? SubstituiTexto(block, "::", ":") : SubstituiTexto(block, ":", "::");

            text = text.left(s) + block + text.mid(block_end);
            from = s + block.size();
        }
    }
    return text;
}
