#include <iostream>

#include "drive/Session.h"
#include "platform/render/Renderer.h"

int main(int argc, char** argv) {
    using namespace oakhallow;
    const auto parsed = parseDriveOptions(argc, argv);
    if (const auto* exitCode = std::get_if<ExitCode>(&parsed)) return exitCode->value;

    Session session(std::get<DriveOptions>(parsed));
    for (std::string line; !session.ended() && std::getline(std::cin, line);) {
        std::cout << session.run(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
    Renderer::close();
}
