#include <gmock/gmock.h>

#include <filesystem>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    std::filesystem::current_path(VESK_SOURCE_DIR);  // the fonts and the fixtures are found from there
    return RUN_ALL_TESTS();
}
