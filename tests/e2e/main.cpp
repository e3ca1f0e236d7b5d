/*
 * Runs the tests under GoogleTest with one global environment around them.
 */
#include "VantrelWindowTest.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new vantrel::e2e::TE2eEnvironment);
    return RUN_ALL_TESTS();
}
