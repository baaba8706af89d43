// The engine tests under Node read the environment that ctest gives them, as the native ones do.
Module['preRun'] = [function() {
    if (typeof process === 'object') Object.assign(ENV, process.env);
}];
