/*
 * Sets up GoogleTest, then the one application object that the tests share.
 */
#include "support/driver.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    const auto application = lumeno::test::makeApplication(argc, argv);
    return RUN_ALL_TESTS();
}
