# System libraries whose DLLs a program loads at its first call into them rather than at its start. Under Wine every
# DLL that a program imports is mapped and started before its main, with all that it imports in turn (the network
# information library brings the name resolver, the internet library the certificate store and the network
# provider's), which a viewer pays for before its first picture although it seldom calls them.
#
# delayed::NAME links the system library NAME in that way. Its import library is made here from the functions that
# the toolchain's import library names, so that every call links as before.
function(tessarune_delayed_import name dll)
    set(folder ${CMAKE_BINARY_DIR}/delayed)
    set(archive ${folder}/lib${name}.a)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${name}.a
                    OUTPUT_VARIABLE system OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT EXISTS ${archive} OR ${system} IS_NEWER_THAN ${archive})
        execute_process(COMMAND ${CMAKE_NM} ${system} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCHALL " I __imp_[A-Za-z0-9_]+" imports "${symbols}")
        list(TRANSFORM imports REPLACE " I __imp_" "")
        list(REMOVE_DUPLICATES imports)
        list(JOIN imports "\n" exports)
        file(WRITE ${folder}/${name}.def "LIBRARY ${dll}\nEXPORTS\n${exports}\n")
        execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${folder}/${name}.def --dllname ${dll}
                                --output-delaylib ${archive} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    add_library(delayed::${name} STATIC IMPORTED GLOBAL)
    set_target_properties(delayed::${name} PROPERTIES IMPORTED_LOCATION ${archive})
endfunction()

tessarune_delayed_import(bcrypt bcrypt.dll)
tessarune_delayed_import(crypt32 CRYPT32.dll)
tessarune_delayed_import(iphlpapi IPHLPAPI.DLL)
tessarune_delayed_import(wininet WININET.dll)
