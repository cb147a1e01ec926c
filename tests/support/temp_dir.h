/*
 * Creates a folder with a random numeric suffix under the system temp directory on construction
 * and deletes it with everything inside on destruction. Copying is disabled, so only one object
 * ever removes the folder.
 */
#pragma once
// A fresh folder for one test, removed afterwards.
#include <filesystem>
#include <random>
#include <string>

namespace qor::test {

class TempDir {
public:
    TempDir()
    {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("qor-test-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace qor::test
