// Uses the installed package the way an application does: public headers by class
// name, the shared library through its imported target.
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ZrProductInfo *product = ZrProductInfo::instance();
    const bool parsed = product->parseProductInfoContent(QStringLiteral(
        "<P><Company><FoundYear>2008</FoundYear><ToYear>2013</ToYear></Company>"
        "<Product><Name>Consumer</Name></Product></P>"));
    const bool ok = parsed && product->productNativeName() == QLatin1String("Consumer")
        && product->foundToYear() == QLatin1String("2008-2013")
        && ZrResourceMgr::instance()->skinDir() == QCoreApplication::applicationDirPath() + QLatin1String("/skin");
    QTextStream(stdout) << (ok ? "consumer: installed package works\n" : "consumer: FAILED\n");
    ZrProductInfo::release();
    ZrResourceMgr::release();
    return ok ? 0 : 1;
}
