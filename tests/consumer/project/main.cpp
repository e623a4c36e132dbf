// Uses the installed package the way an application does: public headers by class
// name, the library (shared or static) through its imported target, a framed dialog built as
// the README shows.
#include <Framework.h>
#include <ZrDialogBase.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>
#include <ZrWinTitleBar.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTextStream>
#include <QVBoxLayout>

class MyDialog : public ZrDialogBase
{
public:
    explicit MyDialog(QWidget *parent = nullptr)
        : ZrDialogBase(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *client = new QFrame(this);
        client->setObjectName(QStringLiteral("zrDialogExClient"));
        auto *clientLayout = new QVBoxLayout(client);
        clientLayout->setContentsMargins(0, 0, 0, 0);
        clientLayout->setSpacing(0);
        layout->addWidget(client);
        clientLayout->addWidget(new QLabel(QStringLiteral("Hello")));
        // Comes last, when the window layout, the named client frame and its content exist. main()
        // afterwards expects a ZrWinTitleBar among the dialog's children and the frameless hint in
        // its flags.
        postCreateDerivedDialog(true, false, nullptr);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Needs the QApplication above, which also outlives the matching uninit().
    Framework::init(0, argc, argv);
    ZrProductInfo *product = ZrProductInfo::instance();
    const bool parsed = product->parseProductInfoContent(
        QStringLiteral("<P><Company><FoundYear>2008</FoundYear><ToYear>2013</ToYear></Company>"
                       "<Product><Name>Consumer</Name></Product></P>"));
    // The parsed values must come back through the product object, the two years joined as
    // "2008-2013". The network manager has to exist between init() and uninit(); its absence is
    // tested further down.
    bool ok = parsed && product->productNativeName() == QLatin1String("Consumer")
        && product->foundToYear() == QLatin1String("2008-2013")
        && ZrResourceMgr::instance()->skinDir()
            == QCoreApplication::applicationDirPath() + QLatin1String("/skin")
        && Framework::networkAccessManager() != nullptr;
    {
        // The inner block destroys the dialog before the framework is shut down.
        MyDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Consumer dialog"));
        const auto *titleBar = dialog.findChild<ZrWinTitleBar *>();
        // ok stands first, so an earlier failure is kept and the pointer is tested before the
        // flags are read.
        ok = ok && titleBar && dialog.windowFlags().testFlag(Qt::FramelessWindowHint);
    }
    Framework::uninit();
    ok = ok && Framework::networkAccessManager() == nullptr;
    QTextStream(stdout) << (ok ? "consumer: installed package works\n" : "consumer: FAILED\n");
    // The exit code carries the result to the calling process; the printed line does not say which
    // check failed.
    return ok ? 0 : 1;
}
