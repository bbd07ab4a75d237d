# build [TARGET...]        build everything, or the named targets, into build/bin
compile "$@"
