<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppearancePage</name>
    <message>
        <location filename="../appearancepage.cpp" line="106"/>
        <source>Skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="110"/>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="111"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="112"/>
        <source>Follow the system</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="113"/>
        <source>Skins with a dark variant show it when you choose Dark, or when the system asks for dark colours and you choose to follow it.</source>
        <translation>有深色版本的皮肤在您选择“深色”时显示深色版本；选择跟随系统时，系统要求深色时也会显示。</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="117"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="118"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="119"/>
        <source>Show a framed dialog</source>
        <translation>显示带框架的对话框</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="120"/>
        <source>Skins restyle every window at once: colours, fonts, sizes, images, the title bar&apos;s buttons and the window outline. Languages translate the framework&apos;s texts and the application&apos;s together.</source>
        <translation>皮肤会一次性改变所有窗口的外观：颜色、字体、尺寸、图片、标题栏按钮和窗口轮廓。语言会同时翻译框架和应用程序的文字。</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="123"/>
        <source>Your choice is stored and applied again at the next start.</source>
        <translation>您的选择会被保存，并在下次启动时再次应用。</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="131"/>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="145"/>
        <source>%1: a package, skin/%1.rcc</source>
        <translation>%1：资源包，skin/%1.rcc</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="146"/>
        <source>%1: a folder, skin/%1</source>
        <translation>%1：文件夹，skin/%1</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="159"/>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="171"/>
        <source>Screen scale factor: %1 (%2 dpi). Style sheet in use: %3 characters.</source>
        <translation>屏幕缩放系数：%1（%2 dpi）。当前样式表：%3 个字符。</translation>
    </message>
</context>
<context>
    <name>DemoSplash</name>
    <message>
        <location filename="../splash.cpp" line="29"/>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="223"/>
        <source>Loading skins and languages...</source>
        <translation>正在加载皮肤和语言...</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="224"/>
        <source>Building the main window...</source>
        <translation>正在构建主窗口...</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="49"/>
        <source>Showing the start-up picture again...</source>
        <translation>再次显示启动画面...</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <location filename="../demowindow.cpp" line="43"/>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="44"/>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="45"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="46"/>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="47"/>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="51"/>
        <source>Widgets</source>
        <translation>控件</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="116"/>
        <source>&amp;Windows</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="117"/>
        <source>&amp;Hosted main window...</source>
        <translation>托管主窗口(&amp;H)...</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="118"/>
        <source>&amp;Native-frame window...</source>
        <translation>系统边框窗口(&amp;N)...</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="120"/>
        <source>Framed dialog...</source>
        <translation>带框架的对话框...</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="121"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="vanished">文件(&amp;F)</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="115"/>
        <source>Framed &amp;dialog...</source>
        <translation>带框架的对话框(&amp;D)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="vanished">退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="vanished">帮助(&amp;H)</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="119"/>
        <source>About &amp;Qt</source>
        <translation>关于 &amp;Qt</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="50"/>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="48"/>
        <source>Dialogs</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location filename="../demowindow.cpp" line="49"/>
        <source>Pickers</source>
        <translation>选择器</translation>
    </message>
</context>
<context>
    <name>DialogsPage</name>
    <message>
        <location filename="../dialogspage.cpp" line="109"/>
        <source>Message box</source>
        <translation>消息框</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="112"/>
        <source>The conversion has finished.</source>
        <translation>转换已完成。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="115"/>
        <source>The disc is almost full.</source>
        <translation>磁盘快满了。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="119"/>
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="122"/>
        <source>Replace the existing file?</source>
        <translation>要替换现有文件吗？</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="129"/>
        <source>All files were converted.</source>
        <translation>所有文件均已转换。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="130"/>
        <source>Two files could not be converted.</source>
        <translation>有两个文件无法转换。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="134"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="142"/>
        <source>The message box returned %1.</source>
        <translation>消息框返回了 %1。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="148"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="149"/>
        <source>New name (at most 20 characters):</source>
        <translation>新名称（最多 20 个字符）：</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="150"/>
        <source>My video</source>
        <translation>我的视频</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="153"/>
        <source>Entered: %1</source>
        <translation>已输入：%1</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="155"/>
        <source>The input was cancelled.</source>
        <translation>输入已取消。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="161"/>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="162"/>
        <source>Converting the files, this takes about four seconds...</source>
        <translation>正在转换文件，大约需要四秒钟……</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="170"/>
        <source>The job has finished.</source>
        <translation>任务已完成。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="170"/>
        <source>The job was cancelled.</source>
        <translation>任务已取消。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="179"/>
        <source>The waiting indicator was closed by the application after 2.5 seconds.</source>
        <translation>等待指示器在 2.5 秒后由应用程序关闭。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="192"/>
        <source>This product does not check for updates.</source>
        <translation>此产品不检查更新。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="199"/>
        <source>Asking the update server...</source>
        <translation>正在询问更新服务器……</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="207"/>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="221"/>
        <source>Remind me later.</source>
        <translation>稍后提醒。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="228"/>
        <source>Update requested: %1</source>
        <translation>已请求更新：%1</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="234"/>
        <source>The start-up gate lets this version run.</source>
        <translation>启动检查允许此版本运行。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="235"/>
        <source>The start-up gate stops this version: an update is required.</source>
        <translation>启动检查阻止此版本：必须更新。</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="265"/>
        <source>Message boxes</source>
        <translation>消息框</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="266"/>
        <source>Other dialogs</source>
        <translation>其他对话框</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="268"/>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="269"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="270"/>
        <source>Critical</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="271"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="272"/>
        <source>Skin&apos;s OK icon</source>
        <translation>皮肤的确定图标</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="273"/>
        <source>Skin&apos;s Wrong icon</source>
        <translation>皮肤的错误图标</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="280"/>
        <source>Input...</source>
        <translation>输入……</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="281"/>
        <source>Progress...</source>
        <translation>进度……</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="282"/>
        <source>Waiting...</source>
        <translation>等待……</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="283"/>
        <source>About...</source>
        <translation>关于……</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="284"/>
        <source>Update prompt...</source>
        <translation>更新提示……</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="285"/>
        <source>Start-up gate</source>
        <translation>启动检查</translation>
    </message>
    <message>
        <location filename="../dialogspage.cpp" line="286"/>
        <source>Force the update (a minimum version above this one)</source>
        <translation>强制更新（最低版本高于当前版本）</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <location filename="../filespage.cpp" line="92"/>
        <source>The drives of this system cannot be listed.</source>
        <translation>无法列出此系统的驱动器。</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="96"/>
        <source>no video disc, or no disc</source>
        <translation>无视频光盘或无光盘</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="98"/>
        <source>DVD-Video</source>
        <translation>DVD 视频</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="100"/>
        <source>Blu-ray</source>
        <translation>蓝光</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="103"/>
        <source>(no UDF volume)</source>
        <translation>（无 UDF 卷）</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="105"/>
        <source>This system has no optical drive.</source>
        <translation>此系统没有光驱。</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="106"/>
        <source>Optical drives: %1</source>
        <translation>光驱数量：%1</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="111"/>
        <source>Folder to check</source>
        <translation>要检查的文件夹</translation>
    </message>
    <message>
        <source>The demo runs once per user: starting it again brings this window to the front, and the new start ends.</source>
        <translation type="vanished">演示程序每个用户只运行一次：再次启动会将此窗口置于最前，新启动的程序随即退出。</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="127"/>
        <source>The demo runs once per user: starting it again hands that start&apos;s arguments and folder to this window, brings it to the front, and the new start ends.</source>
        <translation>演示程序每个用户只运行一次：再次启动会把该次启动的参数和文件夹交给此窗口并将其置于前台，新的启动随即结束。</translation>
    </message>
    <message numerus="yes">
        <location filename="../filespage.cpp" line="133"/>
        <source>A later start sent %n argument(s): %1
from the folder %2</source>
        <translation>
            <numerusform>后来的一次启动发送了 %n 个参数：%1
来自文件夹 %2</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="135"/>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="138"/>
        <source>Optical drives</source>
        <translation>光驱</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="139"/>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="139"/>
        <source>Disc</source>
        <translation>光盘</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="139"/>
        <source>Volume name</source>
        <translation>卷名</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="140"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="141"/>
        <source>Writable folder</source>
        <translation>可写文件夹</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="143"/>
        <source>Temporary folder: %1</source>
        <translation>临时文件夹：%1</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="144"/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="145"/>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="147"/>
        <source>A file can be created, written and deleted in this folder.</source>
        <translation>可以在此文件夹中创建、写入和删除文件。</translation>
    </message>
    <message>
        <location filename="../filespage.cpp" line="149"/>
        <source>This folder cannot be written.</source>
        <translation>此文件夹不可写。</translation>
    </message>
</context>
<context>
    <name>GalleryPage</name>
    <message>
        <location filename="../gallerypage.cpp" line="40"/>
        <source>Push button</source>
        <translation>按钮</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="41"/>
        <source>Check box</source>
        <translation>复选框</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="42"/>
        <source>Radio one</source>
        <translation>单选一</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="43"/>
        <source>Radio two</source>
        <translation>单选二</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="44"/>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="46"/>
        <source>Line edit</source>
        <translation>输入框</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="49"/>
        <source>First choice</source>
        <translation>第一项</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="49"/>
        <source>Second choice</source>
        <translation>第二项</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="53"/>
        <source>List item one</source>
        <translation>列表项一</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="53"/>
        <source>List item two</source>
        <translation>列表项二</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="54"/>
        <source>List item three</source>
        <translation>列表项三</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="59"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="59"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="60"/>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="61"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="65"/>
        <source>Tab one</source>
        <translation>标签一</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="66"/>
        <source>Tab two</source>
        <translation>标签二</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="92"/>
        <source>Choose a file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="176"/>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="177"/>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="180"/>
        <source>Open a file...</source>
        <translation>打开文件...</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="182"/>
        <source>Tool bar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <location filename="../gallerypage.cpp" line="184"/>
        <source>Dock widget</source>
        <translation>停靠窗口</translation>
    </message>
</context>
<context>
    <name>IdentityPage</name>
    <message>
        <location filename="../identitypage.cpp" line="13"/>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="30"/>
        <source>Product name</source>
        <translation>产品名称</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="31"/>
        <source>Native name</source>
        <translation>原始名称</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="32"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="33"/>
        <source>Product version</source>
        <translation>产品版本</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="34"/>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="35"/>
        <source>Product ID</source>
        <translation>产品 ID</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="36"/>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="37"/>
        <source>Brand</source>
        <translation>品牌</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="38"/>
        <source>Years</source>
        <translation>年份</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="39"/>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="40"/>
        <source>Product page</source>
        <translation>产品页面</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="41"/>
        <source>Support</source>
        <translation>技术支持</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="42"/>
        <source>Sales e-mail</source>
        <translation>销售电子邮件</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="43"/>
        <source>Support e-mail</source>
        <translation>技术支持电子邮件</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="44"/>
        <source>Online manual</source>
        <translation>在线手册</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="45"/>
        <source>Purchase link</source>
        <translation>购买链接</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="46"/>
        <source>Update server</source>
        <translation>更新服务器</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="47"/>
        <source>Allowed skins</source>
        <translation>允许的皮肤</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="48"/>
        <source>Installed skins</source>
        <translation>已安装的皮肤</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="49"/>
        <source>Default skin</source>
        <translation>默认皮肤</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="50"/>
        <source>Allowed languages</source>
        <translation>允许的语言</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="51"/>
        <source>Installed languages</source>
        <translation>已安装的语言</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="52"/>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="53"/>
        <source>Default language</source>
        <translation>默认语言</translation>
    </message>
    <message>
        <location filename="../identitypage.cpp" line="54"/>
        <source>Resource root</source>
        <translation>资源根目录</translation>
    </message>
</context>
<context>
    <name>NotesParts</name>
    <message>
        <location filename="../demomainwindows.cpp" line="66"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="67"/>
        <source>&amp;Clear</source>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="68"/>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="69"/>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="70"/>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="71"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="72"/>
        <source>Outline</source>
        <translation>大纲</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="74"/>
        <source>Introduction</source>
        <translation>引言</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="74"/>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="74"/>
        <source>Summary</source>
        <translation>总结</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="75"/>
        <source>Type your notes here.</source>
        <translation>在此输入笔记。</translation>
    </message>
    <message>
        <location filename="../demomainwindows.cpp" line="76"/>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
</context>
<context>
    <name>PickersPage</name>
    <message>
        <location filename="../pickerspage.cpp" line="117"/>
        <source>The framework&apos;s colour and font dialogs are framed and skinned like every other window of the family. The colour dialog keeps its custom colours in the same store as the toolkit&apos;s own; colours drag between its wells, its swatch and other applications. The font dialog filters the families by writing system.</source>
        <translation>框架的颜色和字体对话框与产品家族的其他窗口一样带有边框和皮肤。颜色对话框将自定义颜色保存在与工具包自带对话框相同的位置；颜色可以在色块、预览和其他应用程序之间拖放。字体对话框按书写系统筛选字体族。</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="121"/>
        <source>Choose a colour...</source>
        <translation>选择颜色...</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="122"/>
        <source>Choose a font...</source>
        <translation>选择字体...</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="123"/>
        <source>Show the splash screen</source>
        <translation>显示启动画面</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="124"/>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>敏捷的棕色狐狸跳过了懒狗</translation>
    </message>
    <message>
        <location filename="../pickerspage.cpp" line="107"/>
        <source>Colour %1, font %2 %3 pt</source>
        <translation>颜色 %1，字体 %2 %3 磅</translation>
    </message>
</context>
<context>
    <name>SampleDialog</name>
    <message>
        <location filename="../sampledialog.cpp" line="41"/>
        <source>Framed dialog</source>
        <translation>带框架的对话框</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="42"/>
        <source>This dialog derives from ZrDialogBase. Drag it by any free area, resize it at its edges; its outline comes from the skin&apos;s mask image.</source>
        <translation>此对话框派生自 ZrDialogBase。可在任意空白处拖动它，在边缘调整其大小；它的轮廓来自皮肤的遮罩图片。</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="44"/>
        <source>Output name:</source>
        <translation>输出名称：</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="26"/>
        <source>holiday-video</source>
        <translation>假日视频</translation>
    </message>
    <message>
        <location filename="../sampledialog.cpp" line="45"/>
        <source>Open the folder when done</source>
        <translation>完成后打开文件夹</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../settingspage.cpp" line="35"/>
        <source>Output folder:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="37"/>
        <source>Videos:</source>
        <translation>视频：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="39"/>
        <source>Audio:</source>
        <translation>音频：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="41"/>
        <source>Pictures:</source>
        <translation>图片：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="43"/>
        <source>Documents:</source>
        <translation>文档：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="45"/>
        <source>Flash:</source>
        <translation>Flash：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="47"/>
        <source>Temporary files:</source>
        <translation>临时文件：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="49"/>
        <source>Snapshots:</source>
        <translation>快照：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="65"/>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="65"/>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="70"/>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="121"/>
        <source>Snapshot format:</source>
        <translation>快照格式：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="124"/>
        <source>Skin:</source>
        <translation>皮肤：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="125"/>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="126"/>
        <source>Stored:</source>
        <translation>已保存：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="130"/>
        <source>Every (days, 30 = monthly):</source>
        <translation>间隔（天，30 = 每月）：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="131"/>
        <source>Last check:</source>
        <translation>上次检查：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="132"/>
        <source>Server&apos;s rules:</source>
        <translation>服务器规则：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="135"/>
        <source>Purchase link:</source>
        <translation>购买链接：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="136"/>
        <source>Installation:</source>
        <translation>安装：</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="141"/>
        <source>Output folders</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="142"/>
        <source>Skin and language</source>
        <translation>皮肤和语言</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="143"/>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="144"/>
        <source>Purchase</source>
        <translation>购买</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="232"/>
        <source>Could not change %1.</source>
        <translation>无法更改 %1。</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="257"/>
        <source>skin %1, language %2</source>
        <translation>皮肤 %1，语言 %2</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="268"/>
        <source>never</source>
        <translation>从未</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="269"/>
        <source>Version %1 must be updated before use.</source>
        <translation>版本 %1 必须更新后才能使用。</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="270"/>
        <source>Version %1 may be used.</source>
        <translation>版本 %1 可以使用。</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="271"/>
        <source>minimum version %1 (itself included: %2), exempt versions %3, download %4.</source>
        <translation>最低版本 %1（包含其本身：%2），豁免版本 %3，下载 %4。</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="279"/>
        <source>reseller build, ID %1</source>
        <translation>经销商版本，ID %1</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="280"/>
        <source>direct sale</source>
        <translation>直销</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="295"/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="296"/>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="297"/>
        <source>Install the demo&apos;s reseller file as product/affiliate.xml</source>
        <translation>将演示程序的经销商文件安装为 product/affiliate.xml</translation>
    </message>
    <message>
        <location filename="../settingspage.cpp" line="298"/>
        <source>The product files are read at start-up: the purchase link above changes at the next start of the demo.</source>
        <translation>产品文件在启动时读取：上面的购买链接将在演示程序下次启动时改变。</translation>
    </message>
</context>
<context>
    <name>SkinPreviewDialog</name>
    <message>
        <location filename="../skinpreviewdialog.cpp" line="66"/>
        <source>Skin preview</source>
        <translation>皮肤预览</translation>
    </message>
    <message>
        <location filename="../skinpreviewdialog.cpp" line="68"/>
        <source>This dialog is framed by the framework: its title bar, background, mask and button row follow the current skin &quot;%1&quot;. Switch the skin or the language while it is open.</source>
        <translation>此对话框由框架加上边框：其标题栏、背景、遮罩和按钮行都跟随当前皮肤“%1”。请在它打开时切换皮肤或语言。</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <location filename="../updatepage.cpp" line="157"/>
        <source>Update server:</source>
        <translation>更新服务器：</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="157"/>
        <source>Result:</source>
        <translation>结果：</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="158"/>
        <source>New version:</source>
        <translation>新版本：</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="158"/>
        <source>Download link:</source>
        <translation>下载链接：</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="167"/>
        <source>Stored update settings</source>
        <translation>已保存的更新设置</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="159"/>
        <source>Release notes:</source>
        <translation>发行说明：</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="98"/>
        <source>Asking the update server...</source>
        <translation>正在询问更新服务器...</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="106"/>
        <source>A newer version is available.</source>
        <translation>有可用的新版本。</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="113"/>
        <source>none (Update Now opens the download link)</source>
        <translation>无（“立即更新”将打开下载链接）</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="114"/>
        <source>%1, %2 bytes, SHA-256 %3</source>
        <translation>%1，%2 字节，SHA-256 %3</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="129"/>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="129"/>
        <location filename="../updatepage.cpp" line="144"/>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="132"/>
        <source>Automatic checks</source>
        <translation>自动检查</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="133"/>
        <source>Check interval (days)</source>
        <translation>检查间隔（天）</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="134"/>
        <source>Last check</source>
        <translation>上次检查</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="134"/>
        <source>never</source>
        <translation>从未</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="135"/>
        <source>Minimum version</source>
        <translation>最低版本</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="136"/>
        <source>Minimum version must update too</source>
        <translation>最低版本也必须更新</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="137"/>
        <source>Excluded versions</source>
        <translation>排除的版本</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="138"/>
        <source>Download link</source>
        <translation>下载链接</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="139"/>
        <source>This version must update</source>
        <translation>此版本必须更新</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="140"/>
        <source>Skipped version</source>
        <translation>已跳过的版本</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="140"/>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="141"/>
        <source>Channel</source>
        <translation>渠道</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="141"/>
        <source>beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="141"/>
        <source>stable</source>
        <translation>稳定版</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="142"/>
        <source>Answers must be signed</source>
        <translation>答复必须经过签名</translation>
    </message>
    <message numerus="yes">
        <location filename="../updatepage.cpp" line="145"/>
        <source>yes, by %n key(s) of the product</source>
        <translation>
            <numerusform>是，使用产品的 %n 个密钥之一</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="159"/>
        <source>Installer:</source>
        <translation>安装程序：</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="160"/>
        <source>Channel:</source>
        <translation>渠道：</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="168"/>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="169"/>
        <source>Stable releases</source>
        <translation>稳定版本</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="170"/>
        <source>Beta releases</source>
        <translation>测试版本</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="171"/>
        <source>Forget the skipped version</source>
        <translation>忘记跳过的版本</translation>
    </message>
    <message>
        <location filename="../updatepage.cpp" line="176"/>
        <source>This product does not check for updates.</source>
        <translation>此产品不检查更新。</translation>
    </message>
</context>
<context>
    <name>WindowsPage</name>
    <message>
        <source>This window derives from ZrWidgetBase with the extended title bar: the menu bar sits under the caption, the menu button opens its own menu, and the skin decides between the caption icon and a large product icon. Drag the window by any free area and resize it at its edges: where a window manager runs, it takes over the move and the resize.</source>
        <translation type="vanished">此窗口派生自带扩展标题栏的 ZrWidgetBase：菜单栏位于标题下方，菜单按钮打开它自己的菜单，并由皮肤决定显示标题图标还是大尺寸产品图标。可在任意空白处拖动窗口，在边缘调整其大小：如果运行着窗口管理器，移动和调整大小将由它接管。</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="37"/>
        <source>This window derives from ZrMainWindowBase with the extended title bar: the menu bar sits under the caption, the menu button opens its own menu, and the skin decides between the caption icon and a large product icon. Drag the window by any free area and resize it at its edges: where a window manager runs, it takes over the move and the resize.</source>
        <translation>此窗口派生自带扩展标题栏的 ZrMainWindowBase：菜单栏位于标题下方，菜单按钮打开自己的菜单，皮肤决定显示标题栏图标还是大的产品图标。拖动窗口的任意空白处即可移动，拖动边缘即可调整大小：在运行窗口管理器的系统上，由窗口管理器接管移动和调整大小。</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="42"/>
        <source>Open a framed dialog</source>
        <translation>打开带框架的对话框</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="43"/>
        <source>Open a hosted QMainWindow (ZrMainWindow)</source>
        <translation>打开托管的 QMainWindow（ZrMainWindow）</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="44"/>
        <source>Open a window with the system&apos;s frame (ZrNativeMainWindow)</source>
        <translation>打开带系统边框的窗口（ZrNativeMainWindow）</translation>
    </message>
    <message>
        <location filename="../windowspage.cpp" line="45"/>
        <source>Disable the title bar&apos;s close button</source>
        <translation>禁用标题栏的关闭按钮</translation>
    </message>
</context>
<context>
    <name>ZrResourceMgr</name>
    <message>
        <location filename="../appearancepage.cpp" line="27"/>
        <source>Daylight</source>
        <translation>日光</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="28"/>
        <source>Midnight</source>
        <translation>午夜</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="29"/>
        <source>Compact</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <location filename="../appearancepage.cpp" line="30"/>
        <source>Plain</source>
        <translation>朴素</translation>
    </message>
</context>
</TS>
