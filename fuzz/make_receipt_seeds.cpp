// Writes store receipts into a folder, as the starting corpus of the receipt fuzzer.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "services/receipt_samples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: receipt_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<std::string> seeds = game::testing::ReceiptSeeds();
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream out(folder / ("receipt-" + std::to_string(i) + ".json"), std::ios::binary);
        out.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
    }
    return 0;
}
