return Object "PooledSample" { CacheResourceBase {} }
