package=openssl

recipe() {
    ./Configure mingw64 --cross-compile-prefix="$triplet-" --prefix="$prefix" --libdir=lib \
        --openssldir='C:/Program Files/Common Files/SSL' no-shared no-tests no-module no-autoload-config
    make -j"$(nproc)" build_libs
    make install_dev
}
