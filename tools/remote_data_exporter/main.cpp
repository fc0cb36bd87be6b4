// remote_data_exporter INPUT.json OUTPUT_DIR: writes a version folder of the remote data site.
#include <exception>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "config/remote_data/remote_data_export.h"

int main(int argc, char** argv) {
    // argc counts the program name, so two arguments make 3. Wrong usage returns 2, while a
    // failure during the export returns 1.
    if (argc != 3) {
        std::cerr << "usage: remote_data_exporter INPUT.json OUTPUT_DIR\n";
        return 2;
    }
    try {
        std::ifstream input(argv[1]);
        // An ifstream does not throw when opening fails, so the check turns that into an exception
        // that names the path and reaches the handler below.
        if (!input) throw std::runtime_error(std::string("cannot open ") + argv[1]);
        const nlohmann::json description = nlohmann::json::parse(input);
        const game::RemoteVersionsData manifest = game::ExportVersionFolder(description, argv[2]);
        std::cout << "wrote " << manifest.files.size() << " data files and the manifest to " << argv[2]
                  << "\n";
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "remote_data_exporter: " << failure.what() << "\n";
        return 1;
    }
}
