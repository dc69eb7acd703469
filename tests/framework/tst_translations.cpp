/*
 * Reads each translation file of the source tree and fails with a list of its bad entries. The
 * data slot makes one row per .ts file found below KERVA_ROOT; the test slot has read() turn that
 * file into entries, then compares source and translation, using placeholders() for the numbered
 * markers.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// The Spanish and English translation files of the source tree: every text translated, with the
// same placeholders as its Portuguese source. A text left unfinished shows Portuguese in the
// middle of a translated screen.
class tst_translations : public QObject {
    Q_OBJECT

    struct Entry {
        QString context;
        QString source;
        QString translation;
        // Set from the type attribute of the translation element; text may be present even when
        // this is true.
        bool unfinished = false;
    };

    // Relies on the element order of the .ts format: a context's name comes before its messages,
    // and source before translation, which completes the entry. Problems end the process through
    // qFatal, since QVERIFY cannot be used in a function that returns a value.
    static QList<Entry> read(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        QList<Entry> out;
        QXmlStreamReader xml(&f);
        QString context;
        Entry e;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name")
                context = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (xml.name() == u"message")
                e = Entry{context, {}, {}, false};
            else if (xml.name() == u"source")
                e.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (xml.name() == u"translation") {
                const QStringView type = xml.attributes().value(QStringLiteral("type"));
                // Entries kept for texts that left the program are not shown, so they need no
                // translation.
                if (type == u"obsolete" || type == u"vanished")
                    continue;
                e.unfinished = type == u"unfinished";
                e.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                out << e;
            }
        }
        // The loop also ends on a parse error, so without this check a cut-off file would pass
        // with the entries read so far.
        if (xml.hasError())
            qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
        return out;
    }

    static QStringList placeholders(const QString& text) {
        static const QRegularExpression marker(QStringLiteral("%\\d+"));
        QStringList out;
        for (const auto& m : marker.globalMatch(text))
            out << m.captured();
        // Sorted because a translation may change the order: "%1 of %2" matches "%2: %1", while a
        // missing or repeated marker still differs.
        out.sort();
        return out;
    }

private Q_SLOTS:
    void everyTextTranslated_data() {
        QTest::addColumn<QString>("path");
        const QDir dir(qEnvironmentVariable("KERVA_ROOT") + QStringLiteral("/src/translations"));
        const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files);
        // A wrong or unset KERVA_ROOT finds no files; this makes it a failure instead of a test
        // without rows.
        QVERIFY2(files.size() >= 2, qPrintable(dir.path()));
        for (const QString& f : files)
            QTest::newRow(qPrintable(f)) << dir.filePath(f);
    }
    void everyTextTranslated() {
        QFETCH(QString, path);
        // Faults are collected so that one run names each bad entry of the file, not just the
        // first.
        QStringList faults;
        const QList<Entry> entries = read(path);
        QVERIFY(!entries.isEmpty());
        for (const Entry& e : entries) {
            const QString where = e.context + QStringLiteral(": \"") + e.source + u'"';
            if (e.unfinished || e.translation.isEmpty())
                faults << QStringLiteral("unfinished ") + where;
            else if (placeholders(e.source) != placeholders(e.translation))
                faults << QStringLiteral("placeholders differ ") + where;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(tst_translations)
#include "tst_translations.moc"
