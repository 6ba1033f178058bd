#include "kirchenjahr.h"
#include <QtTest>
class TstKirchenjahr : public QObject { Q_OBJECT };
QTEST_APPLESS_MAIN(TstKirchenjahr)
#include "tst_kirchenjahr.moc"
