package=x264

recipe() {
    ./configure --host="$triplet" --cross-prefix="$triplet-" --prefix="$prefix" \
        --enable-static --disable-cli --disable-opencl --bit-depth=8
    make -j"$(nproc)"
    make install
}
