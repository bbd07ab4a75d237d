package=libyuv

recipe() {
    cross_cmake -DCMAKE_DISABLE_FIND_PACKAGE_JPEG=ON
    cmake --build out --target yuv
    install -D out/libyuv.a "$prefix/lib/libyuv.a"
    cp -r include "$prefix/"
}
