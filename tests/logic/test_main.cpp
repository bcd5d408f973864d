// Runs the logic tests under the locale of the environment (LC_ALL), so that
// locale-bound number conversions would show up as failures.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    try {
        std::locale::global(std::locale(""));
    } catch (const std::exception&) {
        // Locale not installed: the C locale stays; the run still tests everything else.
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
