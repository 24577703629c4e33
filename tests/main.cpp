/*
 * Starts the off-screen application before the tests and keeps it until they end.
 */
#include <gtest/gtest.h>

#include "support/driver.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const auto application = vurevidi::test::startOffScreen(argc, argv);
    return RUN_ALL_TESTS();
}
