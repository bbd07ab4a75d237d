package=curl
needs=(openssl)

recipe() {
    local openssl
    openssl=$(library_prefix openssl)
    cross_cmake -DCURL_USE_OPENSSL=ON -DOPENSSL_ROOT_DIR="$openssl" -DCMAKE_FIND_ROOT_PATH="$openssl" \
        -DOPENSSL_USE_STATIC_LIBS=ON -DHTTP_ONLY=ON -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF \
        -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBPSL=OFF -DUSE_LIBIDN2=OFF -DCURL_ZLIB=OFF -DENABLE_UNICODE=ON \
        -DCURL_CA_BUNDLE=none -DCURL_CA_PATH=none
    cmake --build out --target install
}
