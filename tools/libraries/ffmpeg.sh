package=ffmpeg
needs=(x264)

recipe() {
    PKG_CONFIG_LIBDIR=$(library_prefix x264)/lib/pkgconfig ./configure --prefix="$prefix" \
        --target-os=mingw32 --arch=x86_64 --cross-prefix="$triplet-" --pkg-config=pkg-config \
        --enable-gpl --enable-libx264 --enable-w32threads \
        --disable-everything --disable-autodetect --disable-network --disable-programs --disable-doc --disable-debug \
        --disable-avdevice --disable-avfilter --disable-postproc --disable-swresample \
        --enable-decoder=h264,hevc,aac --enable-encoder=libx264,aac --enable-parser=h264,hevc,aac \
        --enable-muxer=mp4,adts --enable-demuxer=mov --enable-protocol=file
    make -j"$(nproc)"
    make install
}
