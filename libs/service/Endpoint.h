// What the pipeline has to know about one kind of request. The rows are in Endpoints.h.
#pragma once

// The hosts of one server environment that the settings file names.
enum class ServiceBase { Api, Screen, Pay, Web, Site };

enum class Verb {
    Get,
    // A POST that only reads, so that sending it twice does no harm.
    Query,
    // A POST that changes something; it is repeated only when nothing was sent.
    Command,
};

enum class Protection {
    Encrypted,
    // Signed but readable: for the requests that come before there is a key.
    Signed,
    // A plain query, or a multipart form.
    None,
};

struct Endpoint {
    int id = 0;
    Verb verb = Verb::Get;
    const char* path = "";
    Protection protection = Protection::Encrypted;
    ServiceBase base = ServiceBase::Api;
};
