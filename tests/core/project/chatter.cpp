// A tool for the job host's tests and benchmark: "chatter CODE WORD..." writes each word and a
// line break unbuffered, to the error stream when it starts with "e:", else to the output
// stream, and exits with CODE. "chatter CODE --bytes N" writes N bytes of text lines instead.
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

void Put(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n <= 0)
            std::exit(3);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    int code = std::atoi(argv[1]);
    if (argc == 4 && std::strcmp(argv[2], "--bytes") == 0) {
        long long total = std::atoll(argv[3]);
        std::string block;
        while (block.size() < (1u << 16))
            block += "main.c:12:5: warning: unused variable 'x' [-Wunused-variable]\n";
        for (long long done = 0; done < total; done += static_cast<long long>(block.size()))
            Put(1, block.substr(0, static_cast<std::size_t>(
                                       std::min<long long>(total - done, block.size()))));
        return code;
    }
    for (int i = 2; i < argc; ++i) {
        if (std::strncmp(argv[i], "e:", 2) == 0)
            Put(2, std::string(argv[i] + 2) + "\n");
        else
            Put(1, std::string(argv[i]) + "\n");
    }
    return code;
}
