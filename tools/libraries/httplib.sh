package=cpp-httplib
needs=(openssl)

# Split into a header and a library: the single header costs every user many seconds.
recipe() {
    python3 ./split.py --out out
    "$triplet-g++-posix" -std=c++20 -O2 -DCPPHTTPLIB_OPENSSL_SUPPORT -DCPPHTTPLIB_LISTEN_BACKLOG=128 \
        -I"$(library_prefix openssl)/include" -c out/httplib.cc -o httplib.o
    install -D -m 644 out/httplib.h "$prefix/include/httplib.h"
    mkdir "$prefix/lib"
    "$triplet-ar" rcs "$prefix/lib/libhttplib.a" httplib.o
}
