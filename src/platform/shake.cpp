#include "platform/shake.hpp"

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>

#include "platform/process.hpp"

namespace vesk {
namespace {

std::string shake(const EVP_MD* function, std::string_view input, std::size_t output_bytes) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string output(output_bytes, '\0');
    if (!context || EVP_DigestInit_ex(context.get(), function, nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), input.data(), input.size()) != 1 ||
        EVP_DigestFinalXOF(context.get(), reinterpret_cast<unsigned char*>(output.data()), output.size()) != 1) {
        // Going on would show a wrong address, or accept a forged signature.
        print_error("the system's libcrypto cannot compute SHAKE");
        std::abort();
    }
    return output;
}

}  // namespace

std::string shake128(std::string_view input, std::size_t output_bytes) {
    return shake(EVP_shake128(), input, output_bytes);
}

std::string shake256(std::string_view input, std::size_t output_bytes) {
    return shake(EVP_shake256(), input, output_bytes);
}

}  // namespace vesk
