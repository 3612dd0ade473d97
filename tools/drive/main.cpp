#include <signal.h>

#include <cstdlib>
#include <iostream>

#include "drive/Session.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Files.h"

namespace {

/// For tests that kill the program between two writes of a file: the program stops itself (SIGSTOP) just before a
/// new file takes the place of the one at `path`, and goes on when the test continues it.
class StopBeforeReplacing : public oakhallow::FileOperations {
public:
    explicit StopBeforeReplacing(std::string path) : path_(std::move(path)) {}

    int rename(const std::string& from, const std::string& to) override {
        if (to == path_) raise(SIGSTOP);
        return FileOperations::rename(from, to);
    }

private:
    std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace oakhallow;
    const auto parsed = parseDriveOptions(argc, argv);
    if (const auto* exitCode = std::get_if<ExitCode>(&parsed)) return exitCode->value;

    // Kept to the very end of the process, for any file written as it closes.
    if (const char* path = std::getenv("OAKHALLOW_DRIVE_STOP_BEFORE_REPLACING"))
        setFileOperations(new StopBeforeReplacing(path));

    Session session(std::get<DriveOptions>(parsed));
    for (std::string line; !session.ended() && std::getline(std::cin, line);) {
        std::cout << session.run(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
    Renderer::close();
}
