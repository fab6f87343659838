/*
 * Tests Regional, which writes and reads dates, times and amounts in a set of formats taken from a
 * QLocale: short date, long time, decimal separator, currency format and region name. The formats
 * are either pinned with UseFormats or follow the default QLocale through FollowMachine. The cases
 * cover round trips for every distinct way of writing in Qt's locale data, short dates containing
 * blanks, FormatsProblem messages, earlier derivations, currency rounding and the fixed clock.
 * cleanup restores the en_US default and following it after each case, which later cases rely on.
 */
#include "platform/Clock.h"
#include "platform/Regional.h"
#include "catalogs/AllowNumDecimalOnly.h"
#include "documents/WorkSheet.h"
#include "support/TestEnvironment.h"

#include <QSet>

// Registering Formats with Qt's meta-type system lets it serve as a QTest data column and be read
// by QFETCH.
Q_DECLARE_METATYPE(Regional::Formats)

class TestRegional : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Resets to the en_US default and drops any pinned formats, so each case starts from US
        // forms.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Regional::FollowMachine();
    }

    // Every locale Qt knows reads back what it writes: dates, date-times at 9:00, in the
    // afternoon and at midnight, amounts, and amounts typed with its separator. One row
    // for each way of writing (formats, digits, AM/PM texts).
    void everyLocaleReadsBackWhatItWrites_data()
    {
        QTest::addColumn<Regional::Formats>("formats");
        QSet<QString> seen;
        const QList<QLocale> locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : locales) {
            // The C locale is skipped because earlierDerivationsAreKnown shows it yields the en_US
            // formats.
            if (locale.language() == QLocale::C)
                continue;
            const Regional::Formats formats = Regional::FormatsOf(locale);
            // The key gathers everything that changes the written text. Joining with a NUL
            // character keeps neighbouring fields from running together into a false match, so
            // locales that write identically share one row.
            const QString key = QStringList{formats.shortDate, formats.longTime, formats.decimalSeparator,
                                            formats.currencyFormat, locale.amText(), locale.pmText(),
                                            locale.zeroDigit(), locale.groupSeparator()}
                                    .join(QChar(0));
            if (seen.contains(key))
                continue;
            seen.insert(key);
            // Rows are named after the region of their formats.
            QTest::newRow(qPrintable(formats.region)) << formats;
        }
    }

    void everyLocaleReadsBackWhatItWrites()
    {
        QFETCH(Regional::Formats, formats);
        // An empty result means the formats can serve; it is checked before they are put in use.
        QCOMPARE(Regional::FormatsProblem(formats), QString());
        Regional::UseFormats(formats);
        const QDate day(2026, 12, 14);
        const QString date = Regional::FormatShortDate(day);
        QCOMPARE(Regional::ParseShortDate(date), day);
        // Morning, an afternoon time with seconds, and midnight, which an activity writes as the
        // date alone.
        for (const QTime& time : {QTime(9, 0), QTime(21, 5, 7), QTime(0, 0)}) {
            const QDateTime moment = Regional::WallClock(day, time);
            const QString text = Regional::FormatActivityDateTime(moment);
            // Each failure message shows the text that did not read back.
            QVERIFY2(Regional::ParseDateTime(text) == moment, qPrintable(text));
            // Nothing of a time zone is left in what is stored.
            QVERIFY2(!text.contains(QLatin1String("()")) && !text.contains(QLatin1String("( )"))
                         && !text.contains(QLatin1String("[ ]")),
                     qPrintable(text));
        }
        // A date with no time reads as midnight of that day.
        QCOMPARE(Regional::ParseDateTime(date), Regional::WallClock(day));

        for (const double amount : {0.0, 12.5, -1234567.89}) {
            const QString text = Regional::CurrencyText(amount);
            // Zero, a half amount and a large grouped negative must each read back to the same
            // whole cents.
            QVERIFY2(Regional::ParseCurrencyCents(text) == Regional::ToCents(amount), qPrintable(text));
        }

        // Typed with the separator of the region, or with the keypad's point.
        const QString typed = QStringLiteral("12") + formats.decimalSeparator + QStringLiteral("5");
        // ExtraChargeValue reads an amount typed with the region's separator.
        QCOMPARE(ExtraChargeValue(typed), 12.5);
        AllowNumDecimalOnly filter;
        QString keyed = QStringLiteral("12.5");
        int position = keyed.size();
        // The validator accepts "12.5" keyed with the keypad's point and rewrites it in place with
        // the region's separator, e.g. "12,5" under a comma locale.
        QCOMPARE(filter.validate(keyed, position), QValidator::Acceptable);
        QCOMPARE(keyed, typed);
    }

    // Short dates with blanks in them, read with the long time after them.
    void datesWithBlanksReadWithTheirTimes_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("moment");
        const QDate day(2026, 12, 14);
        // These short dates hold blanks as well as the one before the time, and the full text must
        // be written exactly so and read back to the same moment.
        QTest::newRow("hu_HU") << "hu_HU" << "2026. 12. 14. 9:00:00" << Regional::WallClock(day, QTime(9, 0));
        QTest::newRow("sk_SK") << "sk_SK" << "14. 12. 2026 8:00:00" << Regional::WallClock(day, QTime(8, 0));
        // At midnight only the date is written, its trailing period included.
        QTest::newRow("hu_HU midnight") << "hu_HU" << "2026. 12. 14." << Regional::WallClock(day);
        // An afternoon time written with the locale's own AM/PM text and unit signs must still
        // read back as 17:00.
        QTest::newRow("ko_KR afternoon")
            << "ko_KR" << QString::fromUtf8("2026. 12. 14. 오후 5시 0분 0초") << Regional::WallClock(day, QTime(17, 0));
    }

    void datesWithBlanksReadWithTheirTimes()
    {
        QFETCH(QString, region);
        QFETCH(QString, text);
        QFETCH(QDateTime, moment);
        Regional::UseFormats(Regional::FormatsOf(QLocale(region)));
        QCOMPARE(Regional::FormatActivityDateTime(moment), text);
        QCOMPARE(Regional::ParseDateTime(text), moment);
    }

    // The file's formats hold whatever the machine's locale is.
    void theFormatsInUseAreTheFilesNotTheMachines()
    {
        // Pinned US formats must win over the German default for writing, reading, currency and
        // the separator, while MachineFormats still reports the German short date.
        Regional::UseFormats(Regional::FormatsOf(QLocale(QLocale::English, QLocale::UnitedStates)));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Regional::FormatShortDate(QDate(2026, 11, 10)), QStringLiteral("11/10/2026"));
        QCOMPARE(Regional::ParseShortDate(QStringLiteral("11/10/2026")), QDate(2026, 11, 10));
        QCOMPARE(Regional::CurrencyText(674.34), QStringLiteral("$674.34"));
        QCOMPARE(Regional::DecimalSeparator(), QLatin1Char('.'));
        QCOMPARE(Regional::MachineFormats().shortDate, QStringLiteral("dd.MM.yyyy"));
        Regional::FollowMachine();
        // After FollowMachine the German default's short date applies.
        QCOMPARE(Regional::FormatShortDate(QDate(2026, 11, 10)), QStringLiteral("10.11.2026"));
    }

    void formatsThatCannotServe_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("problem");
        // Each row breaks one field of otherwise usable US formats; the message names the field
        // and quotes the value.
        QTest::newRow("unknown region") << "region" << "xx_YY" << "the region \"xx_YY\" is not known";
        QTest::newRow("two-digit year") << "shortDate" << "M/d/yy"
                                        << "the short date \"M/d/yy\" has no day, month and four-digit year";
        QTest::newRow("no day") << "shortDate" << "MM/yyyy"
                                << "the short date \"MM/yyyy\" has no day, month and four-digit year";
        QTest::newRow("no seconds") << "longTime" << "h:mm AP"
                                    << "the long time \"h:mm AP\" has no hour, minute and second";
        // A time zone sign makes the long time unusable even with seconds present, and it gets the
        // same message as missing seconds.
        QTest::newRow("a time zone") << "longTime" << "h:mm:ss t"
                                     << "the long time \"h:mm:ss t\" has no hour, minute and second";
        QTest::newRow("empty separator") << "decimalSeparator" << ""
                                         << "the decimal separator \"\" is not one sign";
        // A digit cannot serve as the separator, just as an empty text cannot.
        QTest::newRow("digit separator") << "decimalSeparator" << "5"
                                         << "the decimal separator \"5\" is not one sign";
        // A currency format needs both a positive and a negative form, and "$#" gives only one.
        QTest::newRow("one currency form") << "currencyFormat" << "$#"
                                           << "the currency format \"$#\" is not a positive and a negative form";
    }

    void formatsThatCannotServe()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, problem);
        Regional::Formats formats = Regional::FormatsOf(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Regional::FormatsProblem(formats), QString());
        // Only the field named by the row is replaced.
        if (field == QLatin1String("region")) formats.region = value;
        if (field == QLatin1String("shortDate")) formats.shortDate = value;
        if (field == QLatin1String("longTime")) formats.longTime = value;
        if (field == QLatin1String("decimalSeparator")) formats.decimalSeparator = value;
        if (field == QLatin1String("currencyFormat")) formats.currencyFormat = value;
        QCOMPARE(Regional::FormatsProblem(formats), problem);
    }

    // What versions before the record wrote is still recognised: the long time kept
    // what stood around its time zone.
    void earlierDerivationsAreKnown()
    {
        const QLocale catalan(QLocale::Catalan, QLocale::Spain);
        QCOMPARE(Regional::FormatsOf(catalan).longTime, QStringLiteral("H:mm:ss"));
        // For Catalan the current derivation drops the time zone, while the earlier one kept the "
        // ( )" around it. Both must appear in KnownLocaleFormats so values written either way are
        // still recognised.
        QCOMPARE(Regional::EarlierFormatsOf(catalan).longTime, QStringLiteral("H:mm:ss ( )"));
        const auto& known = Regional::KnownLocaleFormats();
        QVERIFY(std::find(known.cbegin(), known.cend(), Regional::EarlierFormatsOf(catalan)) != known.cend());
        QVERIFY(std::find(known.cbegin(), known.cend(), Regional::FormatsOf(catalan)) != known.cend());
        // The C locale derives exactly the en_US formats.
        QCOMPARE(Regional::FormatsOf(QLocale::c()), Regional::FormatsOf(QLocale(QLocale::English, QLocale::UnitedStates)));
    }

    void datesAndTimes()
    {
        // These expectations hold under the en_US default that cleanup restores.
        QCOMPARE(Regional::ShortDateFormat(), QStringLiteral("M/d/yyyy"));
        QCOMPARE(Regional::LongTimeFormat(), QStringLiteral("h:mm:ss AP"));
        QCOMPARE(Regional::FormatShortDate(QDate(2011, 3, 14)), QStringLiteral("3/14/2011"));
        QCOMPARE(Regional::FormatLongTime(QTime(17, 0)), QStringLiteral("5:00:00 PM"));
        QCOMPARE(Regional::FormatDateTime(QDateTime(QDate(2011, 3, 14), QTime(8, 30))),
                 QStringLiteral("3/14/2011 8:30:00 AM"));
        // At midnight an activity's date-time is written as the date alone.
        QCOMPARE(Regional::FormatActivityDateTime(QDateTime(QDate(2011, 3, 14), QTime(0, 0))),
                 QStringLiteral("3/14/2011"));
        QCOMPARE(Regional::ParseShortDate(QStringLiteral("3/14/2011")), QDate(2011, 3, 14));
        // A German-style date does not fit the US short date, so it reads as an invalid QDate.
        QVERIFY(!Regional::ParseShortDate(QStringLiteral("14.3.2011")).isValid());
        QCOMPARE(Regional::ParseDateTime(QStringLiteral("3/14/2011 5:00:00 PM")),
                 Regional::WallClock(QDate(2011, 3, 14), QTime(17, 0)));
        QCOMPARE(Regional::ParseDateTime(QStringLiteral("3/14/2011")), Regional::WallClock(QDate(2011, 3, 14)));
    }

    void theCLocaleReadsAsUnitedStates()
    {
        QLocale::setDefault(QLocale::c());
        QCOMPARE(Regional::ShortDateFormat(), QStringLiteral("M/d/yyyy"));
        // Under the C default the currency text is grouped by thousands and carries two decimals,
        // as in en_US.
        QCOMPARE(Regional::CurrencyText(1234.5), QStringLiteral("$1,234.50"));
        QCOMPARE(Regional::DecimalSeparator(), QLatin1Char('.'));
    }

    void otherLocalesKeepTheirOwnForms()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Regional::FormatShortDate(QDate(2011, 3, 14)), QStringLiteral("14.03.2011"));
        QCOMPARE(Regional::DecimalSeparator(), QLatin1Char(','));
        // The German long time carries no time zone sign.
        QVERIFY(!Regional::LongTimeFormat().contains(QLatin1Char('t')));
    }

    void currencyRounding_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        // Amounts are rounded twice: first to four decimals with ties to even, then to cents with
        // ties away from zero. For example, 0.00375 becomes 0.0038 and then $0.00, and 0.00505
        // becomes 0.0050 and then $0.01.
        QTest::newRow("third decimal 5 rounds up") << 0.125 << "$0.13";
        QTest::newRow("0.135") << 0.135 << "$0.14";
        // 2.675 is stored just below; the four-decimal step brings it back to the tie.
        QTest::newRow("2.675") << 2.675 << "$2.68";
        // Negative amounts take the parenthesised form.
        QTest::newRow("negative tie away from zero") << -0.005 << "($0.01)";
        QTest::newRow("four-decimal tie to even, down") << 0.00125 << "$0.00";
        QTest::newRow("four-decimal tie to even, up") << 0.00375 << "$0.00";
        QTest::newRow("four-decimal tie below the half cent") << 0.00485 << "$0.00";
        // 0.00495 lies just above its four-decimal tie, so the first step gives 0.0050, a half
        // cent, which then rounds away from zero to $0.01.
        QTest::newRow("just over a four-decimal tie reaches the half cent") << 0.00495 << "$0.01";
        QTest::newRow("four-decimal tie to even at the half cent") << 0.00505 << "$0.01";
        QTest::newRow("thousands") << 1234567.891 << "$1,234,567.89";
        QTest::newRow("zero") << 0.0 << "$0.00";
        // -0.001 rounds to zero and so shows no negative form.
        QTest::newRow("tiny negative is zero") << -0.001 << "$0.00";
    }

    void currencyRounding()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(Regional::CurrencyText(amount), text);
    }

    void theClockCanBeFixed()
    {
        const QDateTime fixed(QDate(2027, 1, 5), QTime(9, 15));
        SetClockForTesting(fixed);
        // Today() and Now() follow the fixed clock, and a null date-time hands them back to the
        // real one.
        QCOMPARE(Today(), QDate(2027, 1, 5));
        QCOMPARE(Now(), fixed);
        SetClockForTesting(QDateTime());
        QCOMPARE(Today(), QDate::currentDate());
    }
};

VELMAR_TEST_MAIN(TestRegional)
#include "tst_regional.moc"
