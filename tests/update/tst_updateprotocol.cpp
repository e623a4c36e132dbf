/*
 * Checks the update protocol's free functions with tables of input and expected result: the
 * request body, the timer period, the timeouts, the due date of a check and the parsing of an
 * answer. Each test function runs once for every row of the _data function of the same name, and
 * fetches the columns by name. The functions get all they need as arguments, the current time
 * included, so no clock, network or settings are involved and the tests share no state.
 */
#include "updateprotocol_p.h"

#include <QTest>

using namespace ZrPrivate::Update;

namespace {

// head, then depth nested elements (closed again unless told), then tail.
QByteArray nested(const char *head, int depth, const char *tail, bool closed = true)
{
    QByteArray body(head);
    // For example, nested("<r>", 2, "</r>") gives <r><p><p></p></p></r>. With closed false the
    // closing tags are left out, but tail is still added.
    body += QByteArray("<p>").repeated(depth);
    if (closed)
        body += QByteArray("</p>").repeated(depth);
    return body + tail;
}

} // namespace

// The wire format and timing rules on their own; the checker's use of them over a
// real connection is tested in tst_applicationupdate.
class tst_UpdateProtocol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestBodyPercentEncodesAllButUnreserved_data();
    void requestBodyPercentEncodesAllButUnreserved();
    void timerPeriodFallsBackToAnHour_data();
    void timerPeriodFallsBackToAnHour();
    void timeoutsComeFromTheSetting_data();
    void timeoutsComeFromTheSetting();
    void checkIsDueAfterTheInterval_data();
    void checkIsDueAfterTheInterval();
    void answerIsParsed_data();
    void answerIsParsed();
};

void tst_UpdateProtocol::requestBodyPercentEncodesAllButUnreserved_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("plain identity stays as it is") << QStringLiteral("acme-42") << QStringLiteral("3.1.0")
                                                   << QByteArray("product_id=acme-42&product_version=3.1.0");
    QTest::newRow("unreserved marks are kept") << QStringLiteral("a~b_c.d-e") << QStringLiteral("1")
                                               << QByteArray("product_id=a~b_c.d-e&product_version=1");
    // A blank becomes %20 and not the plus sign of HTML forms. A plus in the value is itself
    // encoded as %2B, so the two cannot be confused.
    QTest::newRow("form delimiters, blanks and plus are encoded")
        << QStringLiteral("a b&c=d+e/f?g") << QStringLiteral("1.0 beta")
        << QByteArray("product_id=a%20b%26c%3Dd%2Be%2Ff%3Fg&product_version=1.0%20beta");
    // Each UTF-8 byte gets its own escape: U+00E9 is the two bytes C3 A9, U+6D41 the three bytes
    // E6 B5 81.
    QTest::newRow("non-ASCII text is encoded as UTF-8")
        << QStringLiteral("caf\u00e9-\u6d41") << QStringLiteral("2")
        << QByteArray("product_id=caf%C3%A9-%E6%B5%81&product_version=2");
    // Both field names are sent even when there is nothing to put in them.
    QTest::newRow("empty values give empty fields")
        << QString() << QString() << QByteArray("product_id=&product_version=");
}

void tst_UpdateProtocol::requestBodyPercentEncodesAllButUnreserved()
{
    QFETCH(QString, id);
    QFETCH(QString, version);
    QFETCH(QByteArray, body);
    QCOMPARE(requestBody(id, version), body);
}

void tst_UpdateProtocol::timerPeriodFallsBackToAnHour_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<int>("seconds");

    // A null QString stands for a parameter that was not given.
    QTest::newRow("absent parameter gives an hour") << QString() << 3600;
    QTest::newRow("600 gives ten minutes") << QStringLiteral("600") << 600;
    QTest::newRow("surrounding blanks are ignored") << QStringLiteral(" 120 ") << 120;
    QTest::newRow("zero gives an hour") << QStringLiteral("0") << 3600;
    QTest::newRow("negative gives an hour") << QStringLiteral("-60") << 3600;
    QTest::newRow("fraction gives an hour") << QStringLiteral("1.5") << 3600;
    QTest::newRow("text gives an hour") << QStringLiteral("hourly") << 3600;
    // The number does not fit a 32-bit int, yet it must be capped and not taken for garbage, which
    // would give 3600.
    QTest::newRow("beyond a timer's reach is capped")
        << QStringLiteral("99999999999") << maximumTimerPeriodSeconds;
}

void tst_UpdateProtocol::timerPeriodFallsBackToAnHour()
{
    QFETCH(QString, parameter);
    QFETCH(int, seconds);
    QCOMPARE(timerPeriodSeconds(parameter), seconds);
}

void tst_UpdateProtocol::timeoutsComeFromTheSetting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("msecs");
    QTest::addColumn<int>("deadline"); // the same setting read as a whole request's deadline

    // The two results differ only in their defaults. A usable setting of 5 gives 5000 for both,
    // while an absent, zero or unreadable one gives 30000 and 60000.
    QTest::newRow("absent setting gives 30 s, a deadline of 60 s") << QVariant() << 30000 << 60000;
    QTest::newRow("seconds as a number") << QVariant(5) << 5000 << 5000;
    QTest::newRow("seconds as text") << QVariant(QStringLiteral("12")) << 12000 << 12000;
    QTest::newRow("zero gives the default") << QVariant(0) << 30000 << 60000;
    QTest::newRow("garbage gives the default") << QVariant(QStringLiteral("soon")) << 30000 << 60000;
}

void tst_UpdateProtocol::timeoutsComeFromTheSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(int, msecs);
    QFETCH(int, deadline);
    QCOMPARE(transferTimeoutMsecs(setting), msecs);
    QCOMPARE(deadlineMsecs(setting), deadline);
}

void tst_UpdateProtocol::checkIsDueAfterTheInterval_data()
{
    QTest::addColumn<QDateTime>("last");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("due");

    // One month after 31 January 2025 is 28 February, the last day of the shorter month, so an
    // interval of 30 falls due after only 28 days. Counted as plain days it would be 2 March.
    const QDateTime jan31(QDate(2025, 1, 31), QTime(10, 0));
    QTest::newRow("30 days is a calendar month: due on the last day of February")
        << jan31 << 30 << QDateTime(QDate(2025, 2, 28), QTime(10, 0)) << true;
    QTest::newRow("30 days is a calendar month: not due the minute before")
        << jan31 << 30 << QDateTime(QDate(2025, 2, 28), QTime(9, 59)) << false;
    // 31 January plus 31 days is 3 March at 10:00, so 2 March is still too early. Only the
    // interval of 30 is read as a month.
    QTest::newRow("31 days are days") << jan31 << 31 << QDateTime(QDate(2025, 3, 2), QTime(9, 0)) << false;
    QTest::newRow("7 days: due after a week") << jan31 << 7 << jan31.addDays(7) << true;
    QTest::newRow("7 days: not due after six") << jan31 << 7 << jan31.addDays(6) << false;
    // The epoch serves as the mark for no check so far; a week after it has long passed.
    QTest::newRow("never checked: due at once") << QDateTime::fromSecsSinceEpoch(0) << 7 << jan31 << true;
    // Without this rule a clock once set ahead would hold back the next check, here for 407 days.
    QTest::newRow("last check in the future: due at once") << jan31.addDays(400) << 7 << jan31 << true;
    QTest::newRow("interval 0: always due") << jan31 << 0 << jan31 << true;
}

void tst_UpdateProtocol::checkIsDueAfterTheInterval()
{
    QFETCH(QDateTime, last);
    QFETCH(int, days);
    QFETCH(QDateTime, now);
    QFETCH(bool, due);
    // The function takes now before last, the reverse of the column order. Both are QDateTime, so
    // swapping them would still compile.
    QCOMPARE(isCheckDue(now, last, days), due);
}

void tst_UpdateProtocol::answerIsParsed_data()
{
    // A body that is not well formed must give false and empty strings in all the other columns,
    // even where valid parts came before the error.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("hasRules");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<bool>("self");

    QTest::newRow("positive answer, any root name, values trimmed")
        << QByteArray(
               "<r available='1'><version head=' 2.0 '/><update_rules><minimum_version self_include='1'>"
               " 1.5 </minimum_version></update_rules></r>")
        << true << true << QStringLiteral("2.0") << true << QStringLiteral("1.5") << true;
    // The second version element is passed over and does not overwrite the 2 read first.
    QTest::newRow("only the first element of a name is read")
        << QByteArray("<r available='1'><version head='2'/><version head='3'/></r>") << true << true
        << QStringLiteral("2") << false << QString() << false;
    QTest::newRow("self_include other than 1 is false")
        << QByteArray("<r available='1'><update_rules><minimum_version self_include='yes'>1</minimum_version>"
                      "</update_rules></r>")
        << true << true << QString() << true << QStringLiteral("1") << false;
    // Without an available update the rest is left unread: version stays empty, and hasRules stays
    // false although update_rules is there.
    QTest::newRow("available other than 1 reads nothing else")
        << QByteArray("<r available='2'><version head='2'/><update_rules/></r>") << true << false << QString()
        << false << QString() << false;
    QTest::newRow("available as text is 0")
        << QByteArray("<r available='one'/>") << true << false << QString() << false << QString() << false;
    // The root element is never closed. Its available='1' comes before the error but must not be
    // reported.
    QTest::newRow("not XML") << QByteArray("<r available='1'>") << false << false << QString() << false
                             << QString() << false;
    QTest::newRow("empty body is not XML")
        << QByteArray() << false << false << QString() << false << QString() << false;
    // With r and history around them, 200 elements make 202 levels and must pass, while the 302
    // levels of the next row must not. The limit has to stay between the two.
    QTest::newRow("release notes nested as elements are read")
        << nested("<r available='1'><version head='2'/><history>", 200, "</history></r>") << true << true
        << QStringLiteral("2") << false << QString() << false;
    QTest::newRow("nesting deeper than any answer is refused")
        << nested("<r available='1'><version head='2'/><history>", 300, "</history></r>") << false << false
        << QString() << false << QString() << false;
    QTest::newRow("deep nesting is refused also when never closed")
        << nested("<r available='1'>", 300, "", false) << false << false << QString() << false << QString()
        << false;

    // Builds about 1.1 MB in a single tag. The attribute names are numbered because XML forbids a
    // repeated one, and the body would then be refused for that instead.
    QByteArray flood("<r available='1'><version head='2'");
    for (int i = 0; i < 100000; ++i)
        flood += " a" + QByteArray::number(i) + "='x'";
    flood += "/></r>";
    QTest::newRow("an element flooded with attributes is refused")
        << flood << false << false << QString() << false << QString() << false;
    // A document type declaration is legal XML, so a parser would not reject this by itself; the
    // refusal is a rule of parseAnswer.
    QTest::newRow("a document type declaration is refused")
        << QByteArray("<!DOCTYPE r [<!ATTLIST r a CDATA #IMPLIED>]><r available='1'/>") << false << false
        << QString() << false << QString() << false;
    // The text has 30 characters of two bytes each, hence 60. Every other byte is zero, so a
    // search for the ASCII bytes of <!DOCTYPE would not find it. fromRawData does not copy, which
    // is fine for a literal that lives as long as the program.
    QTest::newRow("a document type declaration in UTF-16 is refused")
        << QByteArray::fromRawData(reinterpret_cast<const char *>(u"<!DOCTYPE r><r available='1'/>"), 60)
        << false << false << QString() << false << QString() << false;
    // One url value with 100 equal signs, to be kept apart from the flood of attributes above:
    // these belong to the value and the answer must be read as usual.
    QTest::newRow("equal signs inside quoted values do not count")
        << QByteArray("<r available='1'><version head='2'/><download url='http://h/?"
                      + QByteArray("a=1&amp;").repeated(100) + "'/></r>")
        << true << true << QStringLiteral("2") << false << QString() << false;
}

void tst_UpdateProtocol::answerIsParsed()
{
    QFETCH(QByteArray, body);
    const Answer answer = parseAnswer(body);
    // QTEST compares with the named column of the current row, so these names must match the ones
    // given to addColumn.
    QTEST(answer.wellFormed, "wellFormed");
    QTEST(answer.available, "available");
    QTEST(answer.version, "version");
    QTEST(answer.hasRules, "hasRules");
    QTEST(answer.minimumVersion, "minimum");
    QTEST(answer.selfIncluded, "self");
}

QTEST_GUILESS_MAIN(tst_UpdateProtocol)
#include "tst_updateprotocol.moc"
