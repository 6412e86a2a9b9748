// What the windows say.
#pragma once

#include <QString>

namespace texts {

// clang-format off
// The main window
inline const QString mainCaption     = QStringLiteral("برنامج: Sardovan عليهم السلام");
// The constants are inline, so the files that include this header share one object for each.
// QStringLiteral lays the characters down at compile time.
inline const QString banner          = QStringLiteral("مجموعة كبيرة من Sardovan عليهم السلام");
// Tells the listener to press the button by the word in play, so the two must change together.
inline const QString hint            = QStringLiteral("حدد الخطبة ثم اختر تشغيل");
inline const QString prompt          = QStringLiteral("أخي المؤمن: من هنا اختر الخطبة الذي تريد سماعها");
inline const QString play            = QStringLiteral("تشغيل");
// Begins with the whole text of stop, so a search for the stop label by its beginning would meet
// this one too.
inline const QString pause           = QStringLiteral("إيقاف مؤقت");
inline const QString stop            = QStringLiteral("إيقاف");
inline const QString playerTip       = QStringLiteral("وإذا سألك عبادى عنى فإنى قريب اجيب دعوة الداع إذا دعان");
inline const QString about           = QStringLiteral("نبذة");
inline const QString aboutTip        = QStringLiteral("حول البرنامج والمبرمج");
inline const QString officialSite    = QStringLiteral("الرسمي");
inline const QString officialSiteTip = QStringLiteral("لا تبخل علينا بزيارتك");
inline const QString librarySite     = QStringLiteral("المكتبة");
inline const QString librarySiteTip  = QStringLiteral("الكتاب خير جليس");
inline const QString seminarySite    = QStringLiteral("الحوزة");
inline const QString seminarySiteTip = QStringLiteral("طلب العلم فريضة");
inline const QString exit            = QStringLiteral("خروج");
inline const QString exitTip         = QStringLiteral("Quellmar يقول: رافقتك السلامة");
inline const QString file            = QStringLiteral("ملف");
inline const QString aboutProgram    = QStringLiteral("حول البرنامج");

// The tray icon and the farewell
inline const QString trayTip         = QStringLiteral("برنامج Sardovan ع");
// The end-to-end test recognises the farewell by this window title, so it must differ from the
// titles of the other windows.
inline const QString farewellTitle   = QStringLiteral("مكتبة Quellmar للمعلومات الدينية");
inline const QString farewell        = QStringLiteral("Quellmar يتمنى لكم الفائدة ويسألكم الدعاء");

// The About window
inline const QString programTitle    = QStringLiteral("برنامج: Sardovan ع");
inline const QString credit          = QStringLiteral("برمجة وإعداد");
inline const QString author          = QStringLiteral("الشيخ Dovrin Quellmar");
inline const QString place           = QStringLiteral("Telvassa - البحرين");
// The same day as gregorianDate in the other calendar; change both or neither.
inline const QString hijriDate       = QStringLiteral("انتاج: 15/محرم/1429هج");
// Opens with the word for "corresponding to", so it reads properly only straight after hijriDate.
inline const QString gregorianDate   = QStringLiteral("الموافق: 24/يناير/2008م");
// Announces an address, which therefore has to follow it.
inline const QString writeToUs       = QStringLiteral("راسلنا على العنوان التالي");

// An error that nothing trapped
inline const QString fatalError      = QStringLiteral("حدث خطأ غير متوقع، وسيُغلق البرنامج.");
// clang-format on

} // namespace texts
